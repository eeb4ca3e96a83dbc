// Memory prepared for pictures stays in the heap, free, and the next large pictures are cut
// from it: the heap neither grows for them nor gives their memory back when they are freed.
#include "picture_memory.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define LESSONS_OWN_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LESSONS_OWN_HEAP 0
#endif
#endif
#if !defined(LESSONS_OWN_HEAP) && defined(__GLIBC__)
#define LESSONS_OWN_HEAP 1
#endif

using namespace lessons;

namespace {

TEST(PictureMemory, PreparedMemoryServesTheNextLargePicturesAndIsKeptWhenTheyAreFreed) {
#if !LESSONS_OWN_HEAP
    GTEST_SKIP() << "only glibc's own heap keeps freed memory on request";
#else
    // The test program's application keeps freed memory, as every lesson's does.
    preparePictureMemory(qint64(96) << 20);
    const struct mallinfo2 prepared = mallinfo2();
    EXPECT_GE(prepared.fordblks, std::size_t(90) << 20);
    {
        // A window's backing image at three device pixels to a design pixel, and a surface.
        QImage window(3006, 1950, QImage::Format_ARGB32_Premultiplied);
        QImage surface(2400, 1500, QImage::Format_RGB32);
        window.fill(Qt::white);
        surface.fill(Qt::black);
        EXPECT_EQ(mallinfo2().arena, prepared.arena);
        EXPECT_EQ(mallinfo2().hblkhd, prepared.hblkhd);
    }
    EXPECT_EQ(mallinfo2().arena, prepared.arena);
    EXPECT_GE(mallinfo2().fordblks, std::size_t(90) << 20);
#endif
}

} // namespace
