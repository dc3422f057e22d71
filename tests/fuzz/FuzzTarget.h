#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

/// The entry point of every fuzz target: libFuzzer calls it with its inputs, and the corpus
/// runner of the ordinary test run with the files of the seed corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace Fuzz {

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

/// Stops the run when a property of the reader does not hold, so the input is kept.
inline void require(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "Property does not hold: %s\n", property);
        std::abort();
    }
}

} // namespace Fuzz
