#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The whole file as bytes; false when it cannot be opened.
inline bool readFileBytes(const std::string& path, std::string* bytes)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bytes->clear();
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, got);
    fclose(file);
    return true;
}

// The file's first four bytes as a little-endian int32 (how the game stores one number, such as the language
// choice); -1 when the file is missing or shorter.
inline int readFirstInt32(const std::string& path)
{
    std::string bytes;
    if (!readFileBytes(path, &bytes) || bytes.size() < 4)
        return -1;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data());
    return int(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}
