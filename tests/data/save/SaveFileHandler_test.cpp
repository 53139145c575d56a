/*
 * Pins down how one record becomes a file and comes back: the record is turned into compact JSON,
 * encrypted, written as Base64 and framed as a binary string stream, and reading undoes these
 * steps in reverse. The tests check the bytes of each layer, decode them with outside tools, and
 * then break one layer at a time to fix whether reading gives null, a new record or an exception.
 * Others cover writing: whole-file replacement, the asynchronous flag, and a record that cannot be
 * serialized, which must leave the file as it was.
 */
#include "SaveTestSupport.h"

#include "data/Extensions.h"
#include "data/GameJsonSerializationSettings.h"
#include "data/SaveFileHandler.h"
#include "engine/codec/Aes256Cbc.h"
#include "engine/codec/Base64.h"
#include "engine/core/Exception.h"
#include "engine/json/Json.h"
#include "engine/platform/CryptoKeys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>

using plyfold::GameSave;
using plyfold::SaveFileHandler;
using save_test::ReadBytes;
using save_test::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, handler, log capture and analytics recorder. GoogleTest makes a
// new fixture object per test, so files and messages do not carry over from one to the next.
class SaveFileHandlerTest : public testing::Test {
public:
    // The folder is passed with its closing slash, the same form the handler reports for its
    // default folder.
    SaveFileHandlerTest() { handler.set_saveFilePath(dir.path().string() + "/"); }

    fs::path PathOf(const std::string& name) const { return dir.path() / name; }
    // The settings of the save files themselves; the expected JSON in the tests matches the
    // written one byte for byte only under these.
    static const engine::json::JsonSettings& Settings() {
        return plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings();
    }
    // The string record of an encoded text, as a file.
    void StoreString(const std::string& name, const std::string& text) {
        // Only the framing is added here. The text goes in as given, which lets a case store plain
        // JSON, white space or damaged ciphertext.
        WriteBytes(PathOf(name), engine::NrbfStream::WriteString(text));
    }

    // Declared before the handler and so destroyed after it: the folder object outlives the one
    // that writes into it.
    testing_support::TempDir dir{"plyfold-savefile"};
    SaveFileHandler<GameSave> handler;
    engine::LogCapture log;
    plyfold::AnalyticsRecorder analytics;
};

// Runs a shell command line; its exit status.
int RunShell(const std::string& command) { return std::system(("bash -c '" + command + "' >/dev/null 2>&1").c_str()); }

}  // namespace

TEST_F(SaveFileHandlerTest, TheFileIsTheStringStreamOfTheBase64CiphertextOfTheCompactJson) {
    auto record = save_test::MarkedRecord("layout");
    // With the last argument false the write is finished on return, and the encoded text comes
    // back for comparison with the file.
    const std::string encoded = handler.WriteSaveFile("TestSave.sav", *record, false);
    const std::vector<uint8_t> file = ReadBytes(PathOf("TestSave.sav"));

    // Stream header, string record with its 7-bit length, end of message.
    const std::vector<uint8_t> header{0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x06, 1, 0, 0, 0};
    ASSERT_GT(file.size(), header.size());
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 22), header);
    // Reads the length seven bits per byte, lowest group first, where a set high bit means that
    // another byte follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Afterwards "at" stands
    // on the first character of the text.
    size_t length = 0, at = 22;
    for (int shift = 0;; shift += 7) {
        // at() throws when the file ends inside the length, so a broken file fails the test
        // instead of being read past its end.
        const uint8_t b = file.at(at++);
        length |= static_cast<size_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    EXPECT_EQ(length, encoded.size());
    EXPECT_EQ(std::string(file.begin() + static_cast<long>(at), file.end() - 1), encoded);
    EXPECT_EQ(file.back(), 0x0B);
    // Nothing may follow the end marker: prefix, text and one closing byte make up the whole file.
    EXPECT_EQ(at + length + 1, file.size());

    // Base64 of bare ciphertext whose plaintext is the record's compact JSON with no "$type" at the root.
    auto cipher = engine::Base64::Decode(encoded);
    ASSERT_TRUE(cipher.has_value());
    const std::string json = engine::json::Serialize(*record, Settings());
    // CBC padding fills up to the next multiple of 16 bytes, so 100 bytes of JSON become 112. An
    // initialization vector stored in front would add 16 more and fail here.
    EXPECT_EQ(cipher->size(), engine::Aes256Cbc::CipherLength(json.size()));
    EXPECT_EQ(plyfold::Extensions::GetDecrypted(encoded), json);
    EXPECT_EQ(json.rfind("{\"isNewSave\":false,\"gameVersion\":", 0), 0u) << json.substr(0, 80);
    // A line break inside a JSON string is written as an escape, so a raw one could only come from
    // indented output.
    EXPECT_EQ(json.find('\n'), std::string::npos);

    // Encoding the same record twice gives the same text, and this way of doing it needs no file.
    EXPECT_EQ(handler.SerializeSaveFile(*record), encoded);
}

// What a person with the build's key pair and standard tools gets out of a file the game wrote.
TEST_F(SaveFileHandlerTest, StandardToolsDecodeASaveTheGameWrote) {
    // Asks the shell for all three tools at once; if one is absent the test is skipped, not
    // failed.
    if (RunShell("command -v openssl && command -v python3 && command -v base64") != 0)
        GTEST_SKIP() << "openssl, python3 or base64 is not installed";
    auto record = save_test::MarkedRecord("outside");
    handler.WriteSaveFile("TestSave.sav", *record, false);

    // The stream framing is cut off by a few lines of Python; the key goes to openssl only (never
    // into this test's output).
    const std::string unframe =
        "import sys; d = open(sys.argv[1], \"rb\").read(); i = 22; n = 0; s = 0\n"
        "while True:\n"
        "    b = d[i]; i += 1; n |= (b & 0x7F) << s; s += 7\n"
        "    if b < 0x80: break\n"
        "assert d[:18] == bytes([0,1,0,0,0,255,255,255,255,1,0,0,0,0,0,0,0,6]) and d[i + n] == 11 and len(d) == i + n + 1\n"
        "sys.stdout.write(d[i:i + n].decode(\"ascii\"))\n";
    // The scripts go into files because RunShell puts its command between single quotes, where
    // quoted, many-lined Python would be hard to pass.
    WriteBytes(PathOf("unframe.py"), unframe);
    // The coin amount and the animal count are compared as JSON strings, the form in which the
    // file holds these numbers.
    const std::string check =
        "import json, sys; d = json.load(sys.stdin)\n"
        "assert d[\"isNewSave\"] is False and d[\"playerData\"][\"playerName\"] == \"outside\"\n"
        "assert d[\"currency\"][\"COIN\"] == \"1000000000000000000000000000000\"\n"
        "assert d[\"plyfoldAnimalData\"][\"plyfoldAnimals\"][\"animal_outside\"][\"count\"] == \"3\"\n";
    WriteBytes(PathOf("check.py"), check);

    // With pipefail a failure in any stage makes the whole status non-zero; otherwise only the
    // last Python's status would count.
    const std::string pipeline = "set -o pipefail; python3 " + PathOf("unframe.py").string() + " " +
                                 PathOf("TestSave.sav").string() + " | base64 -d | openssl enc -d -aes-256-cbc -K " +
                                 engine::CryptoKeys::KeyHex() + " -iv " + engine::CryptoKeys::IvHex() +
                                 " | python3 " + PathOf("check.py").string();
    EXPECT_EQ(RunShell(pipeline), 0) << "the standard-tools decode failed (command not shown: it holds the key)";
}

TEST_F(SaveFileHandlerTest, ARecordReadsBackEqualThroughTheFileAndThroughTheText) {
    auto record = save_test::MarkedRecord("round");
    record->gameVersion = plyfold::GameVersion("1.4.2");
    record->cloudSaveData.isLinkedToCloud = true;
    record->cloudSaveData.cloudSaveID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    record->commonSettingData.language = "fr";
    // A quarter is exact in binary, so the volume survives the way through text and back without
    // rounding.
    record->commonSettingData.bgmVolume = 0.25f;
    record->commonSettingData.gameQualityLevel.SetValue(2);
    record->commonSettingData.weatherOn.SetValue(false);
    auto render = std::make_shared<plyfold::PlyfoldRenderData>();
    render->id = "r1";
    // Off is not the default for this flag, so a field lost on the way would come back as on and
    // be noticed.
    render->active.SetValue(false);
    record->renderDataCollection.renderData.Add("r1", render);

    const std::string encoded = handler.WriteSaveFile("TestSave.sav", *record, false);
    std::shared_ptr<GameSave> fromFile = handler.ReadSaveFile("TestSave.sav");
    ASSERT_NE(fromFile, nullptr);
    // The two records are separate objects, so they are compared field by field. The next check
    // does the same for the text alone, without the file.
    EXPECT_TRUE(engine::json::FieldsEqual(*fromFile, *record));
    EXPECT_TRUE(engine::json::FieldsEqual(*handler.DeserializeSaveFile(encoded), *record));
    EXPECT_EQ(fromFile->currency.find("COIN")->get()->Value().ToString(), "1000000000000000000000000000000");
    EXPECT_TRUE(handler.IsSaveFileExists("TestSave.sav"));
    EXPECT_FALSE(handler.IsSaveFileExists("BackupSave.sav"));
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

// Every way a save file can fail to read, and what the handler makes of it.
TEST_F(SaveFileHandlerTest, ReadOutcomeByWhereTheFileFails) {
    // None is a null result without an exception and Throws is an exception. A caller has to be
    // ready for both, since which one comes depends on the layer that fails.
    enum class Outcome { None, NewRecord, Marked, Throws };
    const auto plainJson = engine::json::Serialize(*save_test::MarkedRecord("plain"), Settings());
    const std::string valid = plyfold::Extensions::GetEncrypted(plainJson);
    std::vector<uint8_t> validFile = engine::NrbfStream::WriteString(valid);
    // Ciphertext whose last block is altered: its padding no longer checks out.
    auto badPadding = *engine::Base64::Decode(plyfold::Extensions::GetEncrypted("{\"isNewSave\":false}"));
    // The 19 bytes of JSON are padded to two blocks of 16. Changing one byte of the second block
    // garbles all of that block's plaintext, and the padding sits at its end.
    badPadding.back() ^= 0x5A;

    struct Case {
        const char* name;
        std::function<void(SaveFileHandlerTest&)> make;
        Outcome outcome;
        const char* logged;       // an error line that must be there, or nullptr for no error
        const char* eventName;    // an analytics event that must be sent, or nullptr for none
    };
    // Missing and empty files give null without an error, and a broken stream gives null with one.
    // Once a string is out of the stream, failures throw. An encoded null or blank text is no
    // failure and yields a new record, and unencrypted JSON is accepted as it is.
    const std::vector<Case> cases{
        {"missing file", [](SaveFileHandlerTest&) {}, Outcome::None, nullptr, nullptr},
        {"empty file", [](SaveFileHandlerTest& t) { WriteBytes(t.PathOf("TestSave.sav"), std::string()); }, Outcome::None,
         nullptr, nullptr},
        {"random bytes",
         [](SaveFileHandlerTest& t) { WriteBytes(t.PathOf("TestSave.sav"), std::string("\x13\x37 not a stream", 16)); },
         Outcome::None, "save serialization error", nullptr},
        {"cut short by a crash",
         [&](SaveFileHandlerTest& t) {
             // The first 100 bytes keep the header and the full length, but the text ends before
             // that length is reached.
             WriteBytes(t.PathOf("TestSave.sav"), std::vector<uint8_t>(validFile.begin(), validFile.begin() + 100));
         },
         Outcome::None, "save serialization error", nullptr},
        {"root is a byte array",
         [](SaveFileHandlerTest& t) {
             // The stream itself is valid here; only the type of its content is wrong. That throws
             // without an error line, unlike a broken stream.
             WriteBytes(t.PathOf("TestSave.sav"), engine::NrbfStream::WriteByteArray(std::vector<uint8_t>{1, 2, 3}));
         },
         Outcome::Throws, nullptr, nullptr},
        {"plain JSON instead of the encoded text", [&](SaveFileHandlerTest& t) { t.StoreString("TestSave.sav", plainJson); },
         Outcome::Marked, nullptr, nullptr},
        {"encoded null", [](SaveFileHandlerTest& t) { t.StoreString("TestSave.sav", plyfold::Extensions::GetEncrypted("null")); },
         Outcome::NewRecord, nullptr, nullptr},
        {"white space", [](SaveFileHandlerTest& t) { t.StoreString("TestSave.sav", " \r\n\t"); }, Outcome::NewRecord, nullptr,
         nullptr},
        {"empty string", [](SaveFileHandlerTest& t) { t.StoreString("TestSave.sav", ""); }, Outcome::NewRecord, nullptr,
         nullptr},
        {"encoded invalid JSON",
         [](SaveFileHandlerTest& t) { t.StoreString("TestSave.sav", plyfold::Extensions::GetEncrypted("{\"isNewSave\":")); },
         Outcome::Throws, "Deserialization error:", "GameSave json deserialize error"},
        {"JSON that does not fit the record",
         [](SaveFileHandlerTest& t) {
             // Valid JSON, but the amount is a bare number where the record expects a string. It
             // is reported in the same way as JSON that does not parse.
             t.StoreString("TestSave.sav", plyfold::Extensions::GetEncrypted("{\"currency\":{\"COIN\":12}}"));
         },
         Outcome::Throws, "Deserialization error:", "GameSave json deserialize error"},
        {"ciphertext with wrong padding",
         [&](SaveFileHandlerTest& t) { t.StoreString("TestSave.sav", engine::Base64::Encode(badPadding)); }, Outcome::Throws,
         "Deserialization error:", "GameSave json deserialize error"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there is no error for this function, so the first case needs
        // no special treatment.
        fs::remove(PathOf("TestSave.sav"));
        // Cleared before each case is laid out, so that the checks for "no error" and "no event"
        // see this case only.
        log.Clear();
        analytics.Clear();
        c.make(*this);

        std::shared_ptr<GameSave> read;
        bool threw = false;
        try {
            read = handler.ReadSaveFile("TestSave.sav");
        } catch (const std::exception&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.outcome == Outcome::Throws);
        // After an exception the pointer was never assigned and is still null, so both outcomes
        // meet here; the check on threw tells them apart.
        EXPECT_EQ(read == nullptr, c.outcome == Outcome::None || c.outcome == Outcome::Throws);
        // The test for a null pointer only avoids a crash: a wrong null has already been reported
        // by the check above.
        if (c.outcome == Outcome::NewRecord && read) {
            EXPECT_TRUE(read->isNewSave);
        }
        if (c.outcome == Outcome::Marked && read) {
            EXPECT_EQ(read->playerData.playerName, "plain");
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.logged;
        } else {
            EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
        }
        if (c.eventName) {
            EXPECT_TRUE(analytics.Contains(c.eventName)) << c.eventName;
        } else {
            EXPECT_TRUE(analytics.Events().empty());
        }
    }
}

namespace {

// A record the JSON layer cannot write: its member holds a derived type that nobody registered.
struct Payload {
    // The virtual destructor makes the type polymorphic, so the real type behind a base pointer
    // can be found at run time.
    virtual ~Payload() = default;
    int32_t amount = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("amount", amount);
    }
};
// Adds no members: the type alone is what makes the record unwritable.
struct UnregisteredPayload : Payload {};
// Starts with a plain Payload, which can be written, so that one record type serves for both the
// good write and the failing ones.
struct RecordWithPayload {
    std::shared_ptr<Payload> payload = std::make_shared<Payload>();
    template <class V>
    void Fields(V& v) {
        v.Field("payload", payload);
    }
};

}  // namespace

TEST_F(SaveFileHandlerTest, AJsonFailureWhileWritingReachesTheCallerAndLeavesTheFileAsItWas) {
    SaveFileHandler<RecordWithPayload> payloads;
    payloads.set_saveFilePath(dir.path().string() + "/");
    RecordWithPayload record;
    record.payload->amount = 7;
    // The good write proves that the type can be saved in general and leaves a file for the
    // failures to spare.
    payloads.WriteSaveFile("TestSave.sav", record, false);
    const auto before = ReadBytes(PathOf("TestSave.sav"));

    record.payload = std::make_shared<UnregisteredPayload>();
    EXPECT_THROW(payloads.WriteSaveFile("TestSave.sav", record, false), engine::json::JsonSerializationException);
    // The exception reaches the caller with the asynchronous flag as well, so the JSON is made
    // before the call returns and only the rest can be put off.
    EXPECT_THROW(payloads.WriteSaveFile("TestSave.sav", record, true), engine::json::JsonSerializationException);

    EXPECT_EQ(ReadBytes(PathOf("TestSave.sav")), before);
    // The failed attempts left no temporary file beside the save.
    EXPECT_EQ(save_test::FolderEntries(dir.path()), std::vector<std::string>{"TestSave.sav"});
    EXPECT_EQ(log.Count("UnregisteredPayload", engine::LogLevel::Error), 2u);
    // An ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(analytics.Count("GameSave json serialize error"), 2u);
    // Kept in a local, since the reference taken on the next line points into it.
    const auto events = analytics.Events();
    const auto& parameters = events.front().parameters;
    ASSERT_TRUE(parameters.has_value());
    const std::string* error = parameters->find("error");
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->find("not registered"), std::string::npos) << *error;
}

// A hard link to the old file keeps the old bytes only when the new file replaced it by a
// rename; a write in place would change both names' content.
TEST_F(SaveFileHandlerTest, AWriteReplacesTheFileInsteadOfWritingIntoIt) {
    handler.WriteSaveFile("TestSave.sav", *save_test::MarkedRecord("first"), false);
    const auto first = ReadBytes(PathOf("TestSave.sav"));
    // Has to come between the two writes: the link then shares the first file's content, whatever
    // later happens to the name TestSave.sav.
    ASSERT_EQ(::link(PathOf("TestSave.sav").c_str(), PathOf("old-link").c_str()), 0);

    handler.WriteSaveFile("TestSave.sav", *save_test::MarkedRecord("second"), false);
    EXPECT_EQ(ReadBytes(PathOf("old-link")), first);
    EXPECT_EQ(handler.ReadSaveFile("TestSave.sav")->playerData.playerName, "second");
    EXPECT_EQ(save_test::FolderEntries(dir.path()), (std::vector<std::string>{"TestSave.sav", "old-link"}));
}

TEST_F(SaveFileHandlerTest, AnAsynchronousWriteReturnsNoTextAndLandsBeforeTheNextRead) {
    EXPECT_EQ(handler.WriteSaveFile("TestSave.sav", *save_test::MarkedRecord("later"), true), "");
    // No waiting in between: the read itself has to see the pending write, so a caller may read
    // straight after an asynchronous save.
    std::shared_ptr<GameSave> read = handler.ReadSaveFile("TestSave.sav");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->playerData.playerName, "later");
}

TEST_F(SaveFileHandlerTest, TheModifiedDateIsTheWholeUtcSecondsOfTheLastWrite) {
    handler.WriteSaveFile("TestSave.sav", GameSave(), false);
    // The first entry is the access time, the second the modification time. The expected 90 shows
    // that the 0.7 s is cut off; rounding would give 91.
    const timespec times[2] = {{90, 700'000'000}, {90, 700'000'000}};  // 1970-01-01 00:01:30.7 UTC
    ASSERT_EQ(::utimensat(AT_FDCWD, PathOf("TestSave.sav").c_str(), times, 0), 0);
    EXPECT_EQ(handler.GetSaveFileModifiedDate("TestSave.sav"), 90);
    // A file that does not exist gives this fixed negative value instead of an exception, so it
    // counts as older than anything written after 1970.
    EXPECT_EQ(handler.GetSaveFileModifiedDate("BackupSave.sav"), -11644473600);
}

TEST_F(SaveFileHandlerTest, DeleteLogsWhatItFinds) {
    handler.WriteSaveFile("TestSave.sav", GameSave(), false);
    handler.DeleteSaveFile("TestSave.sav");
    // The second call finds nothing to delete; it only logs that and does not throw.
    handler.DeleteSaveFile("TestSave.sav");
    EXPECT_FALSE(handler.IsSaveFileExists("TestSave.sav"));
    EXPECT_TRUE(log.Contains(PathOf("TestSave.sav").string() + " exists, deleting..."));
    EXPECT_TRUE(log.Contains("NOT exists: " + PathOf("TestSave.sav").string()));
}

// Uses no fixture, because the fixture's constructor already sets a folder and would hide the
// default.
TEST(SaveFileHandlerPath, TheFolderIsThePersistentDataFolderUnlessSet) {
    testing_support::TempDir dir("plyfold-savepath");
    // This setting belongs to the whole process, not to one handler, so it is made before the
    // handler is asked for its folder.
    engine::Platform::SetPersistentDataPath(dir.path());
    SaveFileHandler<GameSave> handler;
    EXPECT_EQ(handler.saveFilePath(), dir.path().string() + "/");
    // The given folder is returned unchanged, and it need not exist for that.
    handler.set_saveFilePath("/elsewhere/");
    EXPECT_EQ(handler.saveFilePath(), "/elsewhere/");
}
