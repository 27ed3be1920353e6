// The image reader on arbitrary bytes: header form, PNG decoding, colour key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/ImageFile.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusal is the outcome of most inputs; its log lines would only slow the run.
    qm::SetLogSink([](qm::LogLevel, const char*, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<qm::Image> image = qm::DecodeImageFile({data, size}, "input");
    if (!image) return 0;
    const bool sane = image->width > 0 && image->width <= qm::kMaxImageSide && image->height > 0 &&
                      image->height <= qm::kMaxImageSide &&
                      image->pixels.size() == static_cast<std::size_t>(image->width) * image->height;
    if (!sane) std::abort();
    qm::ApplyColourKey(image->pixels, qm::kPictureColourKey);
    return 0;
}
