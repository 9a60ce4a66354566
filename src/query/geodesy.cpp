#include "geodesy.h"

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>

namespace corvanta::query {

namespace {
constexpr double kMetresPerMile = 1609.344;
}

GeodesicLine geodesic(Position from, Position to)
{
    double metres = 0, azi1 = 0, azi2 = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.lat, from.lon, to.lat, to.lon, metres, azi1, azi2);
    return {metres, metres / kMetresPerMile, azi1};
}

int tableMiles(double miles)
{
    // Half-way figures round away from zero; miles are never negative here.
    return std::max(1, int(std::floor(miles + 0.5)));
}

data::Compass compassOf(double azimuth)
{
    const double a = std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0);
    return static_cast<data::Compass>(int(std::floor((a + 22.5) / 45.0)) % 8);
}

}  // namespace corvanta::query
