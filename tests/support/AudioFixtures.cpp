/*
 * Builds sound files in memory as byte vectors. On the WAV side the little-endian writers fill
 * chunks, and RiffFile lays the chunks end to end behind the outer header. Pcm16 and
 * CountingFrames make bytes fit for a data chunk, while Sine makes the float samples that
 * OggVorbisFile takes. That last function sets up, runs and tears down a whole libvorbis encoder
 * in one call, so nothing is shared between calls.
 */
#include "support/AudioFixtures.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include <vorbis/vorbisenc.h>

namespace qm::test {
namespace {

// Low byte first, as RIFF wants on every host; bits above the sixteenth are dropped, so 0x12345 is
// written as 45 23.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// A four-character code ("RIFF", "fmt "), byte by byte: a shorter id is a
// fault of the caller, not bytes read past its end.
void PutId(std::vector<std::uint8_t>& out, std::string_view id) {
    for (std::size_t i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id.at(i)));
}

}  // namespace

WaveFormat PcmFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bitsPerSample) {
    // Bytes of one frame over all channels: stereo at 16 bits gives 2 * 16 / 8 = 4, and at 44100
    // Hz that makes 176400 bytes a second.
    const auto blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    return {.formatTag = WaveFormat::kPcm, .channels = channels, .samplesPerSec = rate,
            .avgBytesPerSec = rate * blockAlign, .blockAlign = blockAlign, .bitsPerSample = bitsPerSample,
            .extra = {}};
}

std::vector<std::uint8_t> RiffFile(std::span<const RiffChunk> chunks, const char* form) {
    // The body comes first because the RIFF header states its size. That size counts the form id
    // and the chunks, but not the eight bytes of "RIFF" and the size field.
    std::vector<std::uint8_t> body;
    PutId(body, form);
    for (const RiffChunk& chunk : chunks) {
        PutId(body, chunk.id);
        // A declared size changes the header alone: the bytes written and the padding still follow
        // the real length.
        Put32(body, chunk.declaredSize.value_or(static_cast<std::uint32_t>(chunk.bytes.size())));
        body.insert(body.end(), chunk.bytes.begin(), chunk.bytes.end());
        // The pad byte is left out of the chunk's own size but counted in the RIFF size: 3 bytes
        // of data take 8 + 3 + 1 = 12.
        if (chunk.bytes.size() % 2 != 0) body.push_back(0);
    }
    std::vector<std::uint8_t> file;
    PutId(file, "RIFF");
    Put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

RiffChunk FmtChunk(const WaveFormat& format) {
    RiffChunk chunk{.id = "fmt "};
    Put16(chunk.bytes, format.formatTag);
    Put16(chunk.bytes, format.channels);
    Put32(chunk.bytes, format.samplesPerSec);
    Put32(chunk.bytes, format.avgBytesPerSec);
    Put16(chunk.bytes, format.blockAlign);
    Put16(chunk.bytes, format.bitsPerSample);
    // Other formats carry the length of their extra bytes even when it is 0; PCM ends after the
    // bit depth.
    if (format.formatTag != WaveFormat::kPcm) {
        Put16(chunk.bytes, static_cast<std::uint32_t>(format.extra.size()));
        chunk.bytes.insert(chunk.bytes.end(), format.extra.begin(), format.extra.end());
    }
    return chunk;
}

std::vector<std::uint8_t> WaveFile(const WaveFormat& format, std::span<const std::uint8_t> data) {
    const RiffChunk chunks[] = {FmtChunk(format), {.id = "data", .bytes = {data.begin(), data.end()}}};
    return RiffFile(chunks);
}

std::vector<std::uint8_t> SilentWaveFile(std::uint32_t lengthMs) {
    // Zero bytes are silence only because 16-bit samples are signed. The length is widened before
    // the product, not after it.
    return WaveFile(PcmFormat(1, 8000, 16), std::vector<std::uint8_t>(std::size_t{lengthMs} * 16));
}

std::vector<std::uint8_t> Pcm16(std::span<const std::int16_t> samples) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (const std::int16_t sample : samples) Put16(bytes, static_cast<std::uint16_t>(sample));
    return bytes;
}

std::vector<std::uint8_t> CountingFrames(std::uint32_t frames) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t{frames} * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Fifteen bits keep the left sample from going negative: frame 40000 is stored as 7232 and
        // 1. The right one stays non-negative below frame 2^30.
        Put16(bytes, i & 0x7fff);
        Put16(bytes, i >> 15);
    }
    return bytes;
}

std::uint32_t CountOf(std::int16_t left, std::int16_t right) {
    // The inverse of CountingFrames: 7232 | 1 << 15 is 40000 again. It holds for non-negative
    // samples only, as a negative one would be sign-extended over the upper bits.
    return static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right) << 15;
}

std::vector<float> Sine(int channels, int rate, double seconds, double hz, float amplitude) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples;
    samples.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // Taken from the frame index, not summed up step by step, so rounding errors do not pile
        // up over a long tone.
        const double phase = 2 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        const auto value = static_cast<float>(amplitude * std::sin(phase));
        samples.insert(samples.end(), static_cast<std::size_t>(channels), value);
    }
    return samples;
}

// The usual libvorbisenc sequence: three header packets, then the samples in
// blocks, each page appended as the stream gives it out.
std::vector<std::uint8_t> OggVorbisFile(int channels, int rate, std::span<const float> interleaved) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.5f) != 0) {
        // Only the info struct has been set up by now, so it alone is cleared before the throw.
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis_encode_init_vbr refused the format");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> file;
    ogg_page page;
    // The page points into memory the stream owns and may reuse on its next call, so its bytes are
    // copied at once.
    auto appendPage = [&] {
        file.insert(file.end(), page.header, page.header + page.header_len);
        file.insert(file.end(), page.body, page.body + page.body_len);
    };
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
    // Vorbis fixes the order of these three packets. The flush after them ends their last page, so
    // that the audio starts on a fresh one.
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page) != 0) appendPage();

    auto encodeReadyBlocks = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // With no packet passed here, the finished data goes through the bitrate manager,
            // which hands out the packets in the loop below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage();
            }
        }
    };
    constexpr std::size_t kBlockFrames = 1024;
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    for (std::size_t start = 0; start < frames; start += kBlockFrames) {
        // The last block takes what is left: 2500 frames go in as 1024, 1024 and 452.
        const std::size_t count = std::min(kBlockFrames, frames - start);
        // The encoder owns this buffer, one array per channel, and may move it, so it is asked for
        // again for each block.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        const float* frame = interleaved.data() + start * static_cast<std::size_t>(channels);
        for (std::size_t i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = *frame++;
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        encodeReadyBlocks();
    }
    // A count of zero marks the end of the input; the encoder then gives out the blocks it still
    // held back and flags the last packet.
    vorbis_analysis_wrote(&dsp, 0);
    encodeReadyBlocks();
    while (ogg_stream_flush(&stream, &page) != 0) appendPage();

    // Torn down from the users to the used: the block refers to the dsp state and that to the
    // info, which therefore goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

}  // namespace qm::test
