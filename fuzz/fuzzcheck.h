#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The entry point every target defines; libFuzzer calls it, and so does the corpus replay.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// A broken invariant: says which, then aborts so that libFuzzer keeps the input and the replay
// test fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

inline QByteArray fuzzBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// The input cut at NUL bytes: one piece per argument, URL or name.
inline QStringList fuzzPieces(const std::uint8_t *data, std::size_t size)
{
    QStringList pieces;
    for (const QByteArray &piece : fuzzBytes(data, size).split('\0')) {
        pieces.append(QString::fromUtf8(piece));
    }
    return pieces;
}
