/*
 * Builds five JSON settings objects once and hands out references to them. They start from the
 * same base and differ in layout, date handling, error handler and the converters added
 * afterwards. The accessors share one holder made on first use, whose constructor passes the two
 * public error handlers into the settings; when a read fails, the handler reports it, and its
 * result decides whether the read goes on.
 */
#include "data/GameJsonSerializationSettings.h"

#include "data/AssetObjectJsonConverter.h"
#include "data/ReactivePropertyJsonConverter.h"
#include "data/SerializableDictionaryJsonConverter.h"
#include "data/StageSettingsJsonConverter.h"
#include "data/config/JsonStringObjectJsonConverter.h"
#include "economy/BigIntegerConverter.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "foundation/DateTimeSerializableConverter.h"
#include "foundation/EnumFlagConverter.h"
#include "services/SorrelUtils.h"

#include <exception>
#include <memory>
#include <string>

namespace plyfold {

using engine::json::JsonDateHandling;
using engine::json::JsonErrorArgs;
using engine::json::JsonFormatting;
using engine::json::JsonSettings;
using engine::json::JsonTypeNameHandling;

namespace {

constexpr int kMaxDepth = 128;

// std::current_exception gives a failure only when this is called while one is being handled;
// otherwise the pointer is null and the trace comes from the capture below.
void ReportDeserializationError(const JsonErrorArgs& args) {
    std::string stackTrace;
    if (std::exception_ptr failure = std::current_exception()) stackTrace = engine::DescribeException(failure).stackTrace;
    // A failure that carries no stack of its own is shown with the stack of the read.
    if (stackTrace.empty()) stackTrace = engine::CaptureStackTrace(2);
    engine::Log::Error("Deserialization error:" + args.message + " " + args.innerMessage + " path: " + args.path +
                       " obj: " + args.objectText + " stacktrace: " + stackTrace);
    // The event carries the same details as the log line, but without the stack.
    AnalyticsParameters parameters;
    parameters.Set("error", args.message + " " + args.innerMessage + " path: " + args.path + " obj: " + args.objectText);
    SorrelUtils::LogEvent("GameSave json deserialize error", parameters);
}

// What the five settings have in common is set here, so a change to type names, big integers or
// depth reaches them all; the parameters are what may differ.
JsonSettings Make(JsonFormatting formatting, JsonDateHandling dates, engine::json::JsonErrorHandler onError) {
    JsonSettings settings;
    settings.formatting = formatting;
    settings.typeNames = JsonTypeNameHandling::Auto;
    settings.dates = dates;
    // Amounts in plain fields are JSON numbers with every digit; either form reads.
    settings.bigIntegerForm = engine::json::JsonBigIntegerForm::Number;
    settings.bigIntegerFromNumber = true;
    settings.bigIntegerFromString = true;
    settings.maxDepth = kMaxDepth;
    settings.onError = std::move(onError);
    return settings;
}

struct AllSettings {
    JsonSettings saveFile, gameConfig, gameConfigParameters, assetObject, stageSettings;

    AllSettings()
        : saveFile(Make(JsonFormatting::Compact, JsonDateHandling::ToUtc, &GameJsonSerializationSettings::ThrowDeserializationError)),
          gameConfig(Make(JsonFormatting::Indented, JsonDateHandling::ToUtc, &GameJsonSerializationSettings::HandleDeserializationError)),
          gameConfigParameters(
              Make(JsonFormatting::Compact, JsonDateHandling::Unchanged, &GameJsonSerializationSettings::HandleDeserializationError)),
          assetObject(Make(JsonFormatting::Compact, JsonDateHandling::ToUtc, &GameJsonSerializationSettings::HandleDeserializationError)),
          stageSettings(Make(JsonFormatting::Indented, JsonDateHandling::ToUtc, &GameJsonSerializationSettings::HandleDeserializationError)) {
        // One converter object serves several settings: assets in saveFile and assetObject,
        // bigIntegers in saveFile and gameConfig, flags in gameConfig and gameConfigParameters.
        // State kept in such a converter would therefore be shared between them.
        auto assets = std::make_shared<AssetObjectJsonConverter>();
        auto bigIntegers = std::make_shared<BigIntegerConverter>();
        auto flags = std::make_shared<EnumFlagConverter>();

        saveFile.AddConverter(assets);
        saveFile.AddConverter(std::make_shared<ReactivePropertyJsonConverter>());
        saveFile.AddConverter(bigIntegers);

        gameConfig.AddConverter(std::make_shared<SerializableDictionaryJsonConverter>());
        gameConfig.AddConverter(std::make_shared<JsonStringObjectJsonConverter>());
        gameConfig.AddConverter(std::make_shared<DateTimeSerializableConverter>());
        gameConfig.AddConverter(flags);
        gameConfig.AddConverter(bigIntegers);

        gameConfigParameters.AddConverter(flags);

        assetObject.AddConverter(assets);

        stageSettings.AddConverter(std::make_shared<StageSettingsJsonConverter>());
    }
};

// The local static is built on the first call, and the language makes other threads wait until
// that is done. The references handed out below stay valid until statics are destroyed at program
// exit.
const AllSettings& Settings() {
    static const AllSettings settings;
    return settings;
}

}  // namespace

const JsonSettings& GameJsonSerializationSettings::SaveFileJsonSerializationSettings() { return Settings().saveFile; }
const JsonSettings& GameJsonSerializationSettings::GameConfigJsonSerializationSettings() { return Settings().gameConfig; }
const JsonSettings& GameJsonSerializationSettings::GameConfigParametersSerializationSettings() {
    return Settings().gameConfigParameters;
}
const JsonSettings& GameJsonSerializationSettings::AssetObjectJsonSerializationSettings() { return Settings().assetObject; }
const JsonSettings& GameJsonSerializationSettings::StageSettingsJsonSerializationSettings() { return Settings().stageSettings; }

bool GameJsonSerializationSettings::HandleDeserializationError(const JsonErrorArgs& args) {
    ReportDeserializationError(args);
    return true;
}

// False leaves the failure standing. For a save this matters: GameSaveManager::TryRead turns an
// exception into a null record and Load then tries the backup, whereas a skipped value would let a
// damaged record pass as read.
bool GameJsonSerializationSettings::ThrowDeserializationError(const JsonErrorArgs& args) {
    ReportDeserializationError(args);
    return false;
}

}  // namespace plyfold
