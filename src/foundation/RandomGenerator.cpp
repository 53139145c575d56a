/*
 * Draws random numbers from one engine and saves or restores that engine's state as marked text. A
 * restored generator continues the sequence from where it was saved.
 */
#include "foundation/RandomGenerator.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Exception.h"

namespace plyfold {

namespace {
// Marks the bytes as a generator state, so that other bytes are refused instead of misread.
constexpr std::string_view kMagic = "PlyfoldRandom1\n";
}  // namespace

RandomGenerator::RandomGenerator(uint64_t seed) : engine_(seed) {}

double RandomGenerator::NextDouble() {
    // The top 53 bits fit a double exactly, giving a result from 0 up to but not including 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int RandomGenerator::Next(int minimum, int maximum) {
    if (minimum > maximum) throw std::out_of_range("Next: minimum is greater than maximum");
    // Widened first, since the difference of two ints can overflow int. The maximum is excluded:
    // for 3 and 7, a draw of 0.6 gives 3 + 2 = 5. Equal bounds return the minimum but still use a
    // draw.
    int64_t range = static_cast<int64_t>(maximum) - minimum;
    return static_cast<int>(minimum + static_cast<int64_t>(NextDouble() * static_cast<double>(range)));
}

std::vector<uint8_t> RandomGenerator::Serialize() const {
    std::ostringstream out;
    out << kMagic << engine_;
    std::string text = out.str();
    return {text.begin(), text.end()};
}

std::shared_ptr<RandomGenerator> RandomGenerator::Deserialize(std::span<const uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (!std::string_view(text).starts_with(kMagic))
        throw engine::FormatException("The bytes do not hold a random generator.");
    std::istringstream in(text.substr(kMagic.size()));
    auto generator = std::make_shared<RandomGenerator>(0);
    in >> generator->engine_;
    if (in.fail()) throw engine::FormatException("The bytes do not hold a random generator.");
    in >> std::ws;
    // White space may follow the state, but nothing else.
    if (!in.eof()) throw engine::FormatException("The bytes do not hold a random generator.");
    return generator;
}

}  // namespace plyfold
