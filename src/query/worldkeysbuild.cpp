// The world's folded names: run by tools/indexgen at build time, and by the test that
// compares what it makes with the arrays the program holds.
#include "worldkeys.h"

#include "core/tables.h"
#include "core/fold.h"

#include <limits>
#include <stdexcept>

namespace corvanta::query {

WorldKeysData buildWorldKeys()
{
    WorldKeysData out;
    const auto fits = [](std::size_t n) {
        if (n > std::numeric_limits<std::uint16_t>::max())
            throw std::length_error("a world airport's folded name does not fit its field");
        return std::uint16_t(n);
    };
    for (std::size_t i = 0; i < data::worldAirportCount(); ++i) {
        const data::WorldAirport a = data::worldAirport(i);
        const std::string name = foldText(a.name);
        const std::string city = foldText(a.city);
        out.keys.push_back({std::uint32_t(out.pool.size()), fits(name.size()), fits(city.size())});
        out.pool += name;
        out.pool += city;
    }
    return out;
}

}  // namespace corvanta::query
