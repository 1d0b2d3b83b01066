/*
 * Brings GPU data back to main memory in two stages. A request records a copy into a buffer of its
 * own and queues it behind a fence; `Deliver` later waits for the fence, reads the buffer and runs
 * the callback. Every request waits the same number of frames, so the front of the queue is always
 * due first. Failures travel the same way and reach the callback as a failed result.
 */
#include "Engine/render/Readback.h"

#include <deque>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/render/gl/MaskBuffer.h"

namespace Kestrane::Readback {
namespace {

constexpr GLuint64 FenceTimeout = 20'000'000'000;  ///< Nanoseconds, after which the graphics processor is given up for lost.

struct DeleteFence {
    void operator()(GLsync fence) const { glDeleteSync(fence); }
};

// The due frame and the fence are set by the default initialisers when the entry is made, so the
// copy commands must be issued before that. A request made in frame 10 is due in frame 12.
struct Pending {
    Owner owner;
    GpuBuffer copy;
    std::function<void(std::span<const uint32_t>)> deliver;  ///< Given nothing after a failure.
    int64_t dueFrame = Time::Frame() + Latency;
    std::unique_ptr<std::remove_pointer_t<GLsync>, DeleteFence> fence{glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)};
};

std::deque<Pending>& Queue() { return AppOwned<std::deque<Pending>>(); }

GpuBuffer BindNewCopy(GLenum target, size_t words) {
    GpuBuffer copy(target);
    // Reserves the space without filling it. The copy commands that follow write through `target`,
    // so the buffer must still be bound there.
    copy.Upload(nullptr, words * sizeof(uint32_t), GL_STREAM_READ);
    return copy;
}

std::vector<uint32_t> Fetch(const Pending& pending) {
    // The flush bit sends the fence to the graphics processor, as waiting for one still held back
    // could not succeed.
    const GLenum status = glClientWaitSync(pending.fence.get(), GL_SYNC_FLUSH_COMMANDS_BIT, FenceTimeout);
    if (status != GL_ALREADY_SIGNALED && status != GL_CONDITION_SATISFIED) return {};
    glBindBuffer(GL_COPY_READ_BUFFER, pending.copy.Name());
    const auto* mapped = static_cast<const uint32_t*>(glMapBufferRange(GL_COPY_READ_BUFFER, 0, pending.copy.Size(), GL_MAP_READ_BIT));
    if (!mapped) return {};
    // Copied out so that the buffer can be unmapped before the callback runs.
    std::vector words(mapped, mapped + pending.copy.Size() / sizeof(uint32_t));
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    return words;
}

/// RGBA is the one format that every driver reads, so a single channel is picked out afterwards.
std::vector<uint8_t> Channels(std::span<const uint32_t> rgba, bool redOnly) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(rgba.data());
    if (!redOnly) return {bytes, bytes + rgba.size_bytes()};
    std::vector<uint8_t> red(rgba.size());
    // Red is the first of each four bytes: 10 20 30 40 50 60 70 80 gives 10 50.
    for (size_t i = 0; i < red.size(); ++i) red[i] = bytes[i * 4];
    return red;
}

}  // namespace

void Request(Owner owner, const RenderTarget& target, int mipLevel, std::function<void(const Pixels&)> onDone) {
    // Each level halves the size, but never below one: 300 by 5 at level 3 is 37 by 1.
    const int width = std::max(target.Width() >> mipLevel, 1), height = std::max(target.Height() >> mipLevel, 1);
    target.BindForReading(mipLevel);
    const bool readable =
        (mipLevel == 0 || target.Options().mipmaps) && glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    GpuBuffer copy = BindNewCopy(GL_PIXEL_PACK_BUFFER, size_t(width) * height);
    // With a pack buffer bound, the null pointer is an offset into it, and the call need not wait
    // for the pixels. An unreadable target skips the copy but is still queued, so its failure
    // arrives in turn.
    if (readable) glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Left bound, the buffer would receive the pixels of any later `glReadPixels`.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);

    const bool redOnly = target.Options().format == PixelFormat::R8;
    Queue().push_back(
        {std::move(owner), std::move(copy), [=, onDone = std::move(onDone)](std::span<const uint32_t> rgba) {
             // The bytes from `Channels` last only until this statement ends, hence a result that
             // is valid only during the callback.
             onDone(readable && !rgba.empty() ? Pixels{false, width, height, Channels(rgba, redOnly)} : Pixels{.failed = true});
         }});
}

void Request(Owner owner, const MaskBuffer& mask, std::function<void(const Words&)> onDone) {
    const int width = mask.Width(), height = mask.Height();
    GpuBuffer copy = BindNewCopy(GL_COPY_WRITE_BUFFER, size_t(width) * height);
    glBindBuffer(GL_COPY_READ_BUFFER, mask.Words().Name());
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, GLsizeiptr(copy.Size()));
    Queue().push_back({std::move(owner), std::move(copy), [=, onDone = std::move(onDone)](std::span<const uint32_t> words) {
                           onDone({words.empty(), width, height, words});
                       }});
}

void Deliver() {
    auto& queue = Queue();
    while (!queue.empty() && queue.front().dueFrame <= Time::Frame()) {
        // Taken off the queue before the callback, which may itself request more; those are due in
        // a later frame and do not prolong this loop.
        const Pending pending = std::move(queue.front());
        queue.pop_front();
        // When the owner is gone nothing is waited for or read, and the buffer and fence go with
        // the entry.
        if (pending.owner.IsAlive()) Guarded([&] { pending.deliver(Fetch(pending)); });
    }
}

}  // namespace Kestrane::Readback
