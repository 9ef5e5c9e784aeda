// Reading the committed reference tables of tests/sky/data: comma-separated fields, one
// record a line, '#' lines are comments naming the source and the generator.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qv::test {

inline std::vector<std::vector<std::string>> skyReferenceRows(const std::string& name)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/sky/data/" + name);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream s(line);
        for (std::string field; std::getline(s, field, ',');)
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

} // namespace qv::test
