// Reading the committed reference tables of tests/core/data: whitespace-separated numbers,
// one record a line, '#' lines are comments naming the source.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qv::test {

inline std::string coreDataPath(const std::string& name)
{
    // Appended rather than concatenated: GCC 12 warns of a false array bound
    // in the inlined string concatenation.
    std::string path = QV_SOURCE_DIR "/tests/core/data/";
    path += name;
    return path;
}

// The non-comment lines of a reference table; empty when the file is missing.
inline std::vector<std::string> referenceLines(const std::string& name)
{
    std::vector<std::string> lines;
    std::ifstream in(coreDataPath(name));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// Every line as a row of integers (other separators than blanks are read as blanks).
inline std::vector<std::vector<long>> referenceRows(const std::string& name, const std::string& separators = "")
{
    std::vector<std::vector<long>> rows;
    for (std::string line : referenceLines(name)) {
        for (char& c : line)
            if (separators.find(c) != std::string::npos)
                c = ' ';
        std::istringstream fields(line);
        std::vector<long> row;
        for (long value = 0; fields >> value;)
            row.push_back(value);
        rows.push_back(row);
    }
    return rows;
}

} // namespace qv::test
