/*
 * Splits an Ogg file into Theora packets and Vorbis pages, and turns the packets into bitmaps on
 * request. Streams reads the file once, and Load probes the headers with a temporary Codec before
 * it moves them into the clip. Each VideoDecoder then builds its own Codec from those headers, so
 * decoders of one clip share its packets but no decoding state. A Theora frame can build on those
 * before it, so Picture must feed packets in order and keeps the number of the last one in
 * mDecoded.
 */
#include "engine/video/video_clip.h"

#include <SDL.h>
#include <theora/theoradec.h>

#include <fstream>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace wm {
namespace {

std::string_view View(const unsigned char* bytes, long count) {
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count)};
}

// The packet borrows the string's bytes, so the string must outlive it. The cast is there because
// ogg_packet has no const pointer.
ogg_packet AsPacket(const std::string& bytes) {
    return {.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())), .bytes = Count(bytes)};
}

/// Reads a little at a time, so that the film is in memory only once. False at the file's end or at damage.
bool ReadPage(std::ifstream& file, ogg_sync_state& sync, ogg_page& page) {
    constexpr int kPiece = 64 << 10;
    int found = 0;
    // 0 asks for more bytes and -1 reports a gap, which ends the loop as well. The page is asked
    // for before the file is tested, so pages still buffered after the last read come out.
    while ((found = ogg_sync_pageout(&sync, &page)) == 0 && file) {
        ogg_sync_wrote(&sync, file.read(ogg_sync_buffer(&sync, kPiece), kPiece).gcount());
    }
    return found == 1;
}

/// The two streams of an Ogg file: the film's packets, and the sound's pages, which are a sound file by themselves.
struct Streams {
    explicit Streams(std::ifstream file) {
        ogg_sync_state sync;
        ogg_sync_init(&sync);

        ogg_stream_state film{};
        std::optional<int> filmSerial, soundSerial;
        for (ogg_page page; ReadPage(file, sync, page);) {
            const int serial = ogg_page_serialno(&page);
            const std::string_view body = View(page.body, page.body_len);
            if (!soundSerial && body.starts_with("\x01vorbis")) soundSerial = serial;
            if (!filmSerial && body.starts_with("\x80theora")) ogg_stream_init(&film, filmSerial.emplace(serial));

            if (serial == soundSerial) sound.append(View(page.header, page.header_len)).append(body);
            if (serial != filmSerial) continue;
            ogg_stream_pagein(&film, &page);
            // A packet may span pages and a page may hold several, so this takes whatever is
            // complete by now. The bytes are copied because libogg reuses its buffer.
            for (ogg_packet packet; ogg_stream_packetout(&film, &packet) == 1;) {
                (th_packet_isheader(&packet) ? headers : frames).emplace_back(View(packet.packet, packet.bytes));
            }
        }
        ogg_stream_clear(&film);
        ogg_sync_clear(&sync);
    }

    std::vector<std::string> headers;
    std::vector<std::string> frames;
    std::string sound;
};

void AppendPlane(std::vector<unsigned char>& planes, const th_img_plane& plane, int left, int top, int width,
                 int height) {
    for (std::ptrdiff_t y = top; y < top + height; ++y) {
        const unsigned char* row = plane.data + y * plane.stride + left;
        planes.insert(planes.end(), row, row + width);
    }
}

}  // namespace

struct VideoDecoder::Codec {
    explicit Codec(const std::vector<std::string>& headers) {
        th_comment comment;
        th_setup_info* setup = nullptr;
        th_comment_init(&comment);
        th_info_init(&info);
        for (const std::string& header : headers) {
            ogg_packet packet = AsPacket(header);
            // libtheora accepts the identification header only from a packet marked as the
            // stream's beginning.
            packet.b_o_s = &header == &headers.front();
            th_decode_headerin(&info, &comment, &setup, &packet);
        }
        if (info.pixel_fmt == TH_PF_420) decoder = th_decode_alloc(&info, setup);
        th_setup_free(setup);
        th_comment_clear(&comment);
    }
    ~Codec() { th_decode_free(decoder); }

    th_info info;
    th_dec_ctx* decoder = nullptr;
};

Asset<VideoClip> VideoClip::Load(const ResourceFile& file) {
    Streams streams(std::ifstream(file.file, std::ios::binary));
    const VideoDecoder::Codec codec(streams.headers);
    auto clip = std::make_shared<VideoClip>();
    if (!codec.decoder || streams.frames.empty()) {
        // Over before it starts, so that nothing waits for it in vain.
        Log::ErrorOnce("Damaged film, or not a 4:2:0 Theora one: " + file.file);
        return clip;
    }
    clip->mHeaders = std::move(streams.headers);
    clip->mFrames = std::move(streams.frames);
    clip->mWidth = static_cast<int>(codec.info.pic_width);
    clip->mHeight = static_cast<int>(codec.info.pic_height);
    clip->mFrameRate = static_cast<float>(codec.info.fps_numerator) / static_cast<float>(codec.info.fps_denominator);
    if (!streams.sound.empty()) clip->mSound = AudioClip::FromBytes(file.path, std::move(streams.sound));
    return clip;
}

float VideoClip::Length() const {
    return mFrames.empty() ? 0 : static_cast<float>(mFrames.size()) / mFrameRate;
}

// At 30 frames a second, 1.5 gives frame 45. Times past the end give the last frame, and a clip
// without frames gives 0.
int VideoClip::FrameAt(float seconds) const {
    return std::clamp(static_cast<int>(seconds * mFrameRate), 0, std::max(Count(mFrames) - 1, 0));
}

VideoDecoder::VideoDecoder(Asset<VideoClip> clip)
    : mClip(std::move(clip)), mCodec(std::make_unique<Codec>(mClip->mHeaders)) {}

VideoDecoder::~VideoDecoder() = default;

Bitmap VideoDecoder::Picture(int frame) {
    int first = frame;
    // Steps back to the nearest point where decoding can resume. With frame 10 decoded, a request
    // for 12 stops at 11 and feeds 11 and 12, unless 12 is itself a key frame; a request for 5
    // goes back to a key frame or to 0.
    for (; first > 0 && first != mDecoded && first != mDecoded + 1; --first) {
        ogg_packet packet = AsPacket(At(mClip->mFrames, first));
        if (th_packet_iskeyframe(&packet) == 1) break;
    }
    for (int next = first == mDecoded ? first + 1 : first; next <= frame; ++next) {
        const ogg_packet packet = AsPacket(At(mClip->mFrames, next));
        th_decode_packetin(mCodec->decoder, &packet, nullptr);
    }
    mDecoded = frame;

    th_ycbcr_buffer decoded;
    th_decode_ycbcr_out(mCodec->decoder, decoded);
    const int left = static_cast<int>(mCodec->info.pic_x), top = static_cast<int>(mCodec->info.pic_y);
    const int width = mClip->Width(), height = mClip->Height();
    std::vector<unsigned char> planes;
    planes.reserve(2 * static_cast<std::size_t>(width) * height);
    AppendPlane(planes, decoded[0], left, top, width, height);
    // The color planes of 4:2:0 have half the size, rounded up: a width of 101 gives 51. Appended
    // after the brightness, they form the layout of IYUV.
    for (const int color : {1, 2})
        AppendPlane(planes, decoded[color], left / 2, top / 2, (width + 1) / 2, (height + 1) / 2);

    Bitmap picture(width, height);
    // This mode is global to SDL, so it is set before each conversion.
    SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT601);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_IYUV, planes.data(), width, SDL_PIXELFORMAT_ARGB8888,
                      picture.Data(), picture.Pitch());
    return picture;
}

}  // namespace wm
