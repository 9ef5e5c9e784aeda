#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

// The SI values of the units in tests/core/data/si_unit_factors.txt (NIST SP 811
// and the SI Brochure), keyed by unit name.
inline std::map<std::string, double> ReadSiUnitTable()
{
    std::map<std::string, double> table;
    std::ifstream in(QV_SOURCE_DIR "/tests/core/data/si_unit_factors.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string quantity, unit;
        double value = 0;
        if (fields >> quantity >> unit >> value)
            table[unit] = value;
    }
    return table;
}
