/*
 * Turns the text of a shader file into a Shader in one forward run over its lines. Reader::Run
 * splits each line into tokens and hands them to Directive, which sets values on the shader or
 * reads the following lines as a GLSL block. A pass is gathered in pass_ and moved into the shader
 * by FinishPass once the next Pass line or the end of the text closes it. Errors are thrown as
 * ShaderFileException with a line number; Parse lets them through, while Load logs them and
 * returns the error shader.
 */
#include "engine/render/ShaderFile.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

#include <charconv>
#include <set>
#include <vector>

namespace engine {
namespace {

// The stand-in drawn for a shader that failed: flat magenta, depth-tested, casts no shadow.
constexpr std::string_view kErrorShaderText = R"(Shader "Engine/Error"
Queue Geometry
Tag RenderType Opaque
Pass Forward
  LightMode Forward
  Cull Off
Vertex
void main() {
    gl_Position = EngineWorldToClip(EngineObjectToWorld(EngineObjectPosition()));
}
End
Fragment
void main() {
    FragColor = vec4(1.0, 0.0, 1.0, 1.0);
}
End
)";

// Carriage returns are stripped too, so directives in files with CRLF line ends read the same as
// in files with LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits at spaces and tabs, but keeps a quoted run that starts a token together, quotes included:
// Shader "My Lit" gives the two tokens Shader and "My Lit". The results are views into the line,
// so they are valid only while the parsed text is.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                out.push_back(line.substr(i));  // unterminated: the caller reports it
                break;
            }
            out.push_back(line.substr(i, end - i + 1));
            // Scanning resumes right behind the closing quote, so text glued to it becomes a token
            // of its own.
            i = end + 1;
            continue;
        }
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Accepts 1 to 64 ASCII letters, digits and underscores, not starting with a digit; the explicit
// ranges keep the answer independent of the locale. _MainTex passes, while 2nd, a_pos and my__name
// do not.
bool IsIdentifier(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!alpha(s[0])) return false;
    for (char c : s)
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    // Names the engine's own GLSL uses, and what GLSL reserves.
    if (s.starts_with("gl_") || s.starts_with("engine_") || s.starts_with("a_") || s.find("__") != std::string_view::npos)
        return false;
    return true;
}

// Holds the state of one parse. The position only moves forward, so a Reader serves a single Run,
// and it keeps a view of the text, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::shared_ptr<Shader> Run() {
        if (text_.size() > ShaderFile::kMaxFileBytes) throw ShaderFileException(1, "the file is larger than 1 MB");
        if (text_.find('\0') != std::string_view::npos) throw ShaderFileException(1, "the file holds a NUL byte");
        std::string_view line;
        while (NextLine(line)) {
            std::string_view t = Trim(line);
            // A comment has to take the whole line; slashes after a directive are split into
            // tokens like the rest. Skipping empty lines also guarantees Directive at least one
            // token.
            if (t.empty() || t.starts_with("//")) continue;
            auto tok = Tokens(t);
            Directive(tok);
        }
        if (!shader_) throw ShaderFileException(lineNo_, "no Shader directive");
        // The last pass has no later Pass line to close it, so it is closed here, before the
        // passes are counted.
        FinishPass();
        if (shader_->passes().empty()) throw ShaderFileException(lineNo_, "the shader has no pass");
        return shader_;
    }

private:
    // Yields the next line without its newline and counts it, so lineNo_ is the 1-based number of
    // the line read last. A last line without a newline is still returned, and a newline at the
    // very end adds no empty line.
    bool NextLine(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNo_;
        return true;
    }

    // Being noreturn, it lets the value-returning parsers below end in Fail without a return
    // statement.
    [[noreturn]] void Fail(const std::string& message) const { throw ShaderFileException(lineNo_, message); }

    // The count includes the directive word itself, so a directive with one argument asks for 2.
    void Need(const std::vector<std::string_view>& tok, size_t count, const char* usage) const {
        if (tok.size() != count) Fail(std::string("expected: ") + usage);
    }

    // The whole token has to be a number: 1.5 is read, 1.5f fails because a character is left
    // over. from_chars does not take a leading plus, so it is skipped first; offsets such as the
    // +10 of a queue depend on that.
    float Number(std::string_view s) const {
        float v = 0;
        const char* first = s.data();
        if (!s.empty() && s.front() == '+') ++first;
        auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
        // v != v holds only for NaN, which from_chars accepts when it is spelled out.
        if (ec != std::errc() || ptr != s.data() + s.size() || v != v) Fail("not a number: " + std::string(s));
        return v;
    }

    // Reads a block of GLSL up to its End line.
    std::string Block(const char* what, int& firstLine) {
        // Kept for the error below: when a missing End is noticed, lineNo_ already stands at the
        // end of the file, while the line to look at is the one that opened the block.
        int start = lineNo_;
        firstLine = lineNo_ + 1;
        std::string code;
        std::string_view line;
        while (NextLine(line)) {
            // The trimmed line must be exactly End, so an indented End closes the block, while a
            // line such as // End stays part of the GLSL.
            if (Trim(line) == "End") return code;
            code.append(line);
            code.push_back('\n');
        }
        lineNo_ = start;
        Fail(std::string(what) + " block has no End line");
    }

    // State and stage directives go through here, since they have nowhere to store their values
    // before the first Pass line.
    ShaderPass& CurrentPass() {
        if (!pass_) Fail("this directive belongs inside a Pass");
        return *pass_;
    }

    // Moves the open pass into the shader, or does nothing when none is open, as at the first Pass
    // line. A missing stage is reported at passLine_, because lineNo_ has already moved on to the
    // next Pass or the end of the file.
    void FinishPass() {
        if (!pass_) return;
        if (pass_->vertexSource.empty() || pass_->fragmentSource.empty())
            throw ShaderFileException(passLine_, "pass " + pass_->name + " needs a Vertex and a Fragment block");
        shader_->AddPass(std::move(*pass_));
        pass_.reset();
    }

    // Reads a state argument that is either a fixed word or a property name in brackets. The
    // function passed as named parses the words of that state and returns the state's default for
    // an empty string. So Cull [_Cull] stores the property _Cull with the value 0 if it was
    // declared with a default of 0, and with CullNumber's default of 2 if it was not declared.
    RenderStateValue StateValue(std::string_view s, float (Reader::*named)(std::string_view) const) const {
        RenderStateValue v;
        // The size test leaves an empty pair of brackets to the word parser, which rejects it.
        if (s.size() > 2 && s.front() == '[' && s.back() == ']') {
            std::string_view prop = s.substr(1, s.size() - 2);
            if (!IsIdentifier(prop)) Fail("not a property name: " + std::string(prop));
            v.property = std::string(prop);
            // Until a material says otherwise, the property's declared default applies.
            if (const ShaderProperty* p = shader_->FindProperty(prop)) v.value = p->defaultValue.x;
            else v.value = (this->*named)("");
            return v;
        }
        v.value = (this->*named)(s);
        return v;
    }

    // Like the other word parsers, it gets an empty string only from StateValue, for a property
    // that is not declared; the answer then is One.
    float BlendNumber(std::string_view s) const {
        static constexpr std::pair<std::string_view, int> kNames[] = {
            {"Zero", 0}, {"One", 1}, {"DstColor", 2}, {"SrcColor", 3}, {"OneMinusDstColor", 4}, {"SrcAlpha", 5},
            {"OneMinusSrcColor", 6}, {"DstAlpha", 7}, {"OneMinusDstAlpha", 8}, {"SrcAlphaSaturate", 9},
            {"OneMinusSrcAlpha", 10}};
        if (s.empty()) return 1;
        for (auto& [n, v] : kNames)
            if (n == s) return static_cast<float>(v);
        Fail("unknown blend factor: " + std::string(s));
    }
    float OnOff(std::string_view s) const {
        if (s.empty() || s == "On") return 1;
        if (s == "Off") return 0;
        Fail("expected On or Off: " + std::string(s));
    }
    // Back, numbered 2, is the default. A property's default is taken over unconverted, so a
    // property that drives Cull is declared with these numbers and not with the words.
    float CullNumber(std::string_view s) const {
        if (s.empty() || s == "Back") return 2;
        if (s == "Off") return 0;
        if (s == "Front") return 1;
        Fail("expected Off, Front or Back: " + std::string(s));
    }
    // The default for an undeclared property is LEqual, 4.
    float CompareNumber(std::string_view s) const {
        static constexpr std::pair<std::string_view, int> kNames[] = {
            {"Never", 1}, {"Less", 2}, {"Equal", 3}, {"LEqual", 4}, {"Greater", 5}, {"NotEqual", 6}, {"GEqual", 7},
            {"Always", 8}};
        if (s.empty()) return 4;
        for (auto& [n, v] : kNames)
            if (n == s) return static_cast<float>(v);
        Fail("unknown depth test: " + std::string(s));
    }
    // Offsets have no words: an empty string gives 0, and everything else has to be a number.
    float PlainNumber(std::string_view s) const { return s.empty() ? 0.0f : Number(s); }

    // Reads a queue name, a name with an offset, or a plain number. Transparent+10 is split at the
    // plus into Transparent and +10, which gives that queue's number plus 10.
    int QueueNumber(std::string_view s) const {
        static constexpr std::pair<std::string_view, int> kNames[] = {
            {"Background", RenderQueue::Background}, {"Geometry", RenderQueue::Geometry},
            {"AlphaTest", RenderQueue::AlphaTest}, {"GeometryLast", RenderQueue::GeometryLast},
            {"Transparent", RenderQueue::Transparent}, {"Overlay", RenderQueue::Overlay}};
        // The search starts at the second character so that a leading sign is not taken for the
        // split: -5 stays whole, matches no name and then fails the range check.
        size_t sign = s.find_first_of("+-", 1);
        std::string_view base = s.substr(0, sign);
        float offset = sign == std::string_view::npos ? 0.0f : Number(s.substr(sign));
        for (auto& [n, v] : kNames)
            if (n == base) return v + static_cast<int>(offset);
        float q = Number(s);
        if (q < 0 || q > 5000) Fail("a render queue lies between 0 and 5000");
        return static_cast<int>(q);
    }

    void Property(const std::vector<std::string_view>& tok) {
        if (tok.size() < 3) Fail("expected: Property <name> <type> [default]");
        if (shader_->properties().size() >= ShaderFile::kMaxProperties) Fail("more than 128 properties");
        ShaderProperty p;
        if (!IsIdentifier(tok[1])) Fail("not a property name: " + std::string(tok[1]));
        p.name = std::string(tok[1]);
        // The second member of insert's result tells whether the name was new. The set also holds
        // the _ST names of textures, so a Float Main_ST and a Texture Main clash whichever of them
        // comes first.
        if (!reserved_.insert(p.name).second) Fail(p.name + " is declared twice");
        std::string_view type = tok[2];
        // The first three tokens are Property, the name and the type; what follows is the default.
        size_t args = tok.size() - 3;
        // Takes either no numbers or exactly four. A Color without a default becomes (1, 1, 1, 1)
        // and a Vector (0, 0, 0, 0), while three numbers are an error.
        auto vec = [&](glm::vec4 fallback) {
            if (args == 0) return fallback;
            if (args != 4) Fail("a " + std::string(type) + " default has four numbers");
            return glm::vec4(Number(tok[3]), Number(tok[4]), Number(tok[5]), Number(tok[6]));
        };
        if (type == "Float" || type == "Int") {
            p.type = type == "Float" ? ShaderPropertyType::Float : ShaderPropertyType::Int;
            if (args > 1) Fail("a " + std::string(type) + " default is one number");
            // Scalars use x alone, the same component StateValue reads for a property in brackets.
            p.defaultValue.x = args ? Number(tok[3]) : 0.0f;
        } else if (type == "Color") {
            p.type = ShaderPropertyType::Color;
            p.defaultValue = vec(glm::vec4(1.0f));
        } else if (type == "Vector") {
            p.type = ShaderPropertyType::Vector;
            p.defaultValue = vec(glm::vec4(0.0f));
        } else if (type == "Matrix") {
            p.type = ShaderPropertyType::Matrix;
            if (args) Fail("a Matrix has no default (it starts as the identity)");
        } else if (type == "Texture") {
            p.type = ShaderPropertyType::Texture;
            if (args > 1) Fail("a Texture default is one of white, black, gray, bump, clear");
            if (args) {
                std::string_view d = tok[3];
                if (d != "white" && d != "black" && d != "gray" && d != "bump" && d != "clear")
                    Fail("a Texture default is one of white, black, gray, bump, clear");
                p.defaultTexture = std::string(d);
            }
            // The scale and offset each texture carries in the material block.
            if (!reserved_.insert(p.name + "_ST").second) Fail(p.name + "_ST is declared twice");
        } else if (type == "FloatArray" || type == "VectorArray") {
            p.type = type == "FloatArray" ? ShaderPropertyType::FloatArray : ShaderPropertyType::VectorArray;
            if (args != 1) Fail("an array declares its length (1 to 255)");
            float n = Number(tok[3]);
            // The range is tested first, so the cast to int sees only values from 1 to 255. The
            // last comparison rejects fractions: 2.5 is cut to 2, which differs.
            if (n < 1 || n > 255 || n != static_cast<float>(static_cast<int>(n))) Fail("an array holds 1 to 255 entries");
            p.arrayLength = static_cast<int>(n);
        } else {
            Fail("unknown property type: " + std::string(type));
        }
        shader_->AddProperty(std::move(p));
    }

    // Handles one directive by its first word and expects at least one token. Common, Vertex and
    // Fragment also consume the lines up to their End, so Run continues with the line after it.
    void Directive(const std::vector<std::string_view>& tok) {
        std::string_view d = tok[0];
        if (d == "Shader") {
            if (shader_) Fail("a second Shader directive");
            Need(tok, 2, "Shader \"<name>\"");
            std::string_view n = tok[1];
            // Two quotes and one character make the minimum of three. An unterminated name fails
            // here too, because its token does not end in a quote.
            if (n.size() < 3 || n.front() != '"' || n.back() != '"') Fail("the shader name is written in quotes");
            n = n.substr(1, n.size() - 2);
            if (n.empty() || n.size() > 128) Fail("a shader name has 1 to 128 characters");
            shader_ = std::make_shared<Shader>(std::string(n));
            return;
        }
        // From here on shader_ is set, so the branches below and the helpers they call use it
        // without a check.
        if (!shader_) Fail("the file starts with a Shader directive");
        if (d == "Queue") {
            Need(tok, 2, "Queue <name or number>");
            shader_->set_renderQueue(QueueNumber(tok[1]));
        } else if (d == "Tag") {
            if (tok.size() < 3) Fail("expected: Tag <name> <value>");
            std::string value;
            for (size_t i = 2; i < tok.size(); ++i) {
                std::string_view v = tok[i];
                // Quotes are dropped token by token and the parts joined with single spaces: Tag
                // Note "soft edge" on stores the value soft edge on.
                if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
                if (!value.empty()) value += ' ';
                value += v;
            }
            shader_->SetTag(std::string(tok[1]), value);
        } else if (d == "Keywords") {
            for (size_t i = 1; i < tok.size(); ++i) {
                if (!IsIdentifier(tok[i])) Fail("not a keyword: " + std::string(tok[i]));
                // Tested before the keyword is added, so the 64th still goes in.
                if (shader_->keywords().size() >= Shader::kMaxKeywords) Fail("more than 64 keywords");
                shader_->AddKeyword(std::string(tok[i]));
            }
        } else if (d == "Property") {
            // StateValue looks properties up while the passes are read, so their declarations have
            // to be complete by then. Once the first Pass line is handled, pass_ is set whenever a
            // directive arrives, which makes it the test for this.
            if (pass_) Fail("properties are declared before the first Pass");
            Property(tok);
        } else if (d == "Common") {
            Need(tok, 1, "Common");
            if (pass_) Fail("the Common block comes before the first Pass");
            int first = 1;
            std::string code = Block("Common", first);
            shader_->set_commonSource(std::move(code), first);
        } else if (d == "Pass") {
            Need(tok, 2, "Pass <name>");
            FinishPass();
            if (shader_->passes().size() >= ShaderFile::kMaxPasses) Fail("more than 16 passes");
            pass_ = std::make_unique<ShaderPass>();
            pass_->name = std::string(tok[1]);
            // The pass name serves as the light mode until a LightMode line replaces it.
            pass_->lightMode = pass_->name;
            passLine_ = lineNo_;
        } else if (d == "LightMode") {
            Need(tok, 2, "LightMode <name>");
            CurrentPass().lightMode = std::string(tok[1]);
        } else if (d == "Blend") {
            ShaderPass& p = CurrentPass();
            // Blend Off has one argument fewer than the general form, so it is handled before Need
            // asks for three tokens. It is stored as the fixed factors One and Zero, with no
            // property.
            if (tok.size() == 2 && tok[1] == "Off") {
                p.state.srcBlend = {1, {}};
                p.state.dstBlend = {0, {}};
                return;
            }
            Need(tok, 3, "Blend Off, or Blend <source> <destination>");
            p.state.srcBlend = StateValue(tok[1], &Reader::BlendNumber);
            p.state.dstBlend = StateValue(tok[2], &Reader::BlendNumber);
        } else if (d == "ZWrite") {
            Need(tok, 2, "ZWrite On|Off|[property]");
            CurrentPass().state.zWrite = StateValue(tok[1], &Reader::OnOff);
        } else if (d == "Cull") {
            Need(tok, 2, "Cull Off|Front|Back|[property]");
            CurrentPass().state.cull = StateValue(tok[1], &Reader::CullNumber);
        } else if (d == "ZTest") {
            Need(tok, 2, "ZTest Less|LEqual|Equal|GEqual|Greater|NotEqual|Always|Never|[property]");
            CurrentPass().state.zTest = StateValue(tok[1], &Reader::CompareNumber);
        } else if (d == "Offset") {
            Need(tok, 3, "Offset <factor> <units>");
            CurrentPass().state.offsetFactor = StateValue(tok[1], &Reader::PlainNumber);
            CurrentPass().state.offsetUnits = StateValue(tok[2], &Reader::PlainNumber);
        } else if (d == "ColorMask") {
            Need(tok, 2, "ColorMask RGBA|0");
            // The mask covers all channels or none, which is why a single bool can hold it; a
            // property in brackets is not accepted.
            if (tok[1] != "RGBA" && tok[1] != "0") Fail("ColorMask is RGBA or 0");
            CurrentPass().state.colorWrite = tok[1] == "RGBA";
        } else if (d == "Vertex" || d == "Fragment") {
            Need(tok, 1, std::string(d).c_str());
            ShaderPass& p = CurrentPass();
            bool vertex = d == "Vertex";
            std::string& target = vertex ? p.vertexSource : p.fragmentSource;
            // A filled source means the stage was already read. Testing before Block makes the
            // error name the line of the second directive and not its End.
            if (!target.empty()) Fail("a second " + std::string(d) + " block in pass " + p.name);
            int first = 1;
            target = Block(vertex ? "Vertex" : "Fragment", first);
            if (Trim(target).empty()) Fail(std::string(d) + " block is empty");
            (vertex ? p.vertexLine : p.fragmentLine) = first;
        } else {
            Fail("unknown directive: " + std::string(d));
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    int lineNo_ = 0;
    int passLine_ = 0;
    std::shared_ptr<Shader> shader_;
    // The pass being filled; null before the first Pass line and after FinishPass has moved it
    // into the shader.
    std::unique_ptr<ShaderPass> pass_;
    // Property names taken so far, along with the _ST name that belongs to each texture.
    std::set<std::string> reserved_;
};

}  // namespace

std::shared_ptr<Shader> ShaderFile::Parse(std::string_view text) { return Reader(text).Run(); }

// Only a ShaderFileException leads to the error shader; other exceptions pass through to the
// caller.
std::shared_ptr<Shader> ShaderFile::Load(std::string_view text, const std::string& name,
                                         const std::string& fallbackName) {
    const std::string& shown = name.empty() ? fallbackName : name;
    try {
        auto shader = Parse(text);
        if (!name.empty() && shader->name() != name) {
            Log::Warning("[Shader] The file of " + name + " declares the name " + shader->name() + "; it is known as " +
                         name);
            shader->set_name(name);
        }
        return shader;
    } catch (const ShaderFileException& e) {
        Log::Error("[Shader] " + shown + " " + e.what() + "; drawing with the error shader");
        return MakeErrorShader(shown);
    }
}

// The built-in text goes through Parse like a file, so it has to keep to the format: a mistake in
// it would throw from here, and Load calls this from its catch block, where nothing would catch
// it. The caller's name replaces Engine/Error, and the mark still sets the result apart.
std::shared_ptr<Shader> ShaderFile::MakeErrorShader(std::string name) {
    auto shader = Parse(kErrorShaderText);
    shader->set_name(std::move(name));
    shader->MarkAsErrorShader();
    return shader;
}

}  // namespace engine
