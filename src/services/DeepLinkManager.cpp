/*
 * Turns link text into its parts and back, and raises the parts to the handlers. SplitUrl is the
 * common gate: it cuts the raw text without decoding it, and WithQueries and Parse both refuse
 * whatever it refuses. Open runs the two in turn, first building the link with the extra pairs
 * escaped into it and then parsing that result, so extra pairs go through the same decoding as the
 * link's own.
 */
#include "services/DeepLinkManager.h"

#include "engine/core/Log.h"
#include "foundation/ActionExtensions.h"

#include <cctype>
#include <cstring>

namespace plyfold {
namespace {

// The parts are still undecoded. The fragment keeps its leading "#" while the query loses its "?",
// and WithQueries relies on this when it joins them again.
struct Split {
    std::string scheme;
    std::string authority;
    std::string path;
    std::string query;
    std::string fragment;
};

std::optional<Split> SplitUrl(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    Split split;
    split.scheme = url.substr(0, colon);
    for (size_t i = 0; i < split.scheme.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(split.scheme[i]);
        if (!(std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.')))) return std::nullopt;
    }
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return std::nullopt;
    std::string rest = url.substr(colon + 3);
    if (const size_t hash = rest.find('#'); hash != std::string::npos) {
        split.fragment = rest.substr(hash);
        rest.erase(hash);
    }
    if (const size_t question = rest.find('?'); question != std::string::npos) {
        split.query = rest.substr(question + 1);
        rest.erase(question);
    }
    const size_t slash = rest.find('/');
    split.authority = rest.substr(0, slash);
    split.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (split.authority.empty()) return std::nullopt;
    return split;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a "%" with two hex digits after it is decoded ("%2F" gives 2 * 16 + 15 = 47, "/").
        // A cut or malformed one, as in "100%", stays as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += plusIsBlank && text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

}  // namespace

std::string DeepLinkManager::EscapeUriString(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    // Unreserved and reserved characters of a link stay as they are.
    static constexpr const char* kept = "-_.!~*'();/?:@&=+$,#[]";
    std::string out;
    for (unsigned char c : text) {
        // strchr also finds the terminating zero of its string, so a zero byte is excluded by hand
        // and becomes "%00".
        if (std::isalnum(c) || (c != 0 && std::strchr(kept, c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string DeepLinkManager::WithQueries(const std::string& url,
                                         const engine::OrderedMap<std::string, std::string>* queries) {
    std::optional<Split> split = SplitUrl(url);
    if (!split) return {};
    std::string query = split->query;
    if (queries && !queries->empty()) {
        std::string added;
        for (const auto& [key, value] : *queries) {
            if (!added.empty()) added += '&';
            added += key + "=" + value;
        }
        // Only the added pairs are escaped. The link's own query is already in escaped form, and a
        // second pass would turn its "%20" into "%2520".
        query = query.empty() ? EscapeUriString(added) : query + "&" + EscapeUriString(added);
    }
    std::string out = split->scheme + "://" + split->authority + split->path;
    if (!query.empty()) out += "?" + query;
    return out + split->fragment;
}

std::optional<DeepLinkEventArgs> DeepLinkManager::Parse(const std::string& url) {
    std::optional<Split> split = SplitUrl(url);
    if (!split) return std::nullopt;
    DeepLinkEventArgs args;
    args.Authority = split->authority;
    args.Path = Unescape(split->path, false);
    std::string_view query = split->query;
    // Pairs are cut apart before they are decoded, so an escaped "%26" or "%3D" stays inside its
    // key or value. Empty pairs ("a=1&&b=2") are skipped, "flag" gets an empty value, and "a=b=c"
    // gives a the value "b=c".
    while (!query.empty()) {
        const size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        std::string key = Unescape(pair.substr(0, eq), true);
        std::string value = eq == std::string_view::npos ? std::string() : Unescape(pair.substr(eq + 1), true);
        args.Queries.Set(key, std::move(value));
    }
    return args;
}

void DeepLinkManager::Open(const std::string& url, const engine::OrderedMap<std::string, std::string>* queries) {
    const std::string link = WithQueries(url, queries);
    std::optional<DeepLinkEventArgs> args = link.empty() ? std::nullopt : Parse(link);
    if (!args) {
        engine::Log::Error("[DeepLinkManager] Not a link: " + url);
        return;
    }
    // Checked after parsing, so a bad link is logged even when nobody listens.
    if (DeepLinkActivated.Empty()) return;
    ActionExtensions::SafeInvoke(DeepLinkActivated, this, *args);
}

}  // namespace plyfold
