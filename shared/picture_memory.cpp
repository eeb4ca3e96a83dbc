#include "picture_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib> // defines __GLIBC__ where it applies
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lessons {

namespace {

// glibc's largest threshold: a block up to this size comes from the heap, a larger one is
// mapped on its own and unmapped when freed.
constexpr qint64 heapBlock = qint64(32) << 20;
// Free memory at the top of the heap is given back to the system only past this much.
constexpr qint64 keptFree = qint64(256) << 20;
// At most this much is prepared, however large the screens.
constexpr qint64 mostPrepared = qint64(160) << 20;
constexpr qint64 windowImages = 3;
constexpr int pageBytes = 4096;

} // namespace

void keepPictureMemory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(heapBlock));
    mallopt(M_TRIM_THRESHOLD, int(keptFree));
#endif
}

void preparePictureMemory(qint64 bytes) {
#if defined(__GLIBC__)
    bytes = std::clamp<qint64>(bytes, 0, mostPrepared);
    // Blocks below the threshold, taken one after the other from the top of the heap and
    // freed together, leave one free stretch there that later pictures are cut from.
    const auto block = std::size_t(heapBlock - (qint64(1) << 20));
    std::vector<char*> blocks;
    for (qint64 taken = 0; taken < bytes; taken += qint64(block)) {
        auto* memory = static_cast<char*>(std::malloc(block));
        if (!memory) break;
        // One write a page has the system map it.
        for (std::size_t at = 0; at < block; at += pageBytes)
            reinterpret_cast<volatile char*>(memory)[at] = 0;
        blocks.push_back(memory);
    }
    for (char* memory : blocks)
        std::free(memory);
#else
    Q_UNUSED(bytes);
#endif
}

qint64 pictureMemoryForScreens() {
    qint64 largest = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSizeF pixels = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
        largest = std::max(largest, qint64(pixels.width()) * qint64(pixels.height()));
    }
    return largest * qint64(sizeof(quint32)) * windowImages;
}

void preparePictureMemoryOnce() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    preparePictureMemory(pictureMemoryForScreens());
}

} // namespace lessons
