/*
 * Shares out a number of pixels among threads in the order they ask. Take draws a ticket and
 * sleeps until that ticket is served and its pixels fit; the Share it returns gives them back when
 * it goes, which wakes the queue. The tickets and the held count change only under the mutex.
 */
#include "pixel_budget.h"

#include <utility>

namespace veldrake::cli {

PixelBudget::PixelBudget(std::int64_t pixels) : capacity_(pixels) { }

PixelBudget::Share PixelBudget::Take(std::int64_t pixels)
{
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    // A small request behind a large one waits even if it would fit, so the large one is not
    // passed over forever.
    changed_.wait(lock, [&] { return ticket == serving_ && Fits(pixels); });
    held_ += pixels;
    ++serving_;
    // The next in the queue may fit too.
    changed_.notify_all();
    return Share(this, pixels);
}

std::optional<PixelBudget::Share> PixelBudget::TryTake(std::int64_t pixels)
{
    const std::lock_guard lock(mutex_);
    // Refuses while anyone is queued, even if the pixels would fit, so that it never jumps the
    // line.
    if (nextTicket_ != serving_ || !Fits(pixels))
        return std::nullopt;
    held_ += pixels;
    ++nextTicket_;
    ++serving_;
    return Share(this, pixels);
}

std::int64_t PixelBudget::Held() const
{
    const std::lock_guard lock(mutex_);
    return held_;
}

int PixelBudget::Waiting() const
{
    const std::lock_guard lock(mutex_);
    return static_cast<int>(nextTicket_ - serving_);
}

void PixelBudget::GiveBack(std::int64_t pixels)
{
    {
        const std::lock_guard lock(mutex_);
        held_ -= pixels;
    }
    // Wakes all, since waking one thread might pick a ticket whose turn has not come.
    changed_.notify_all();
}

// The source is left without a budget, so the pixels go back once only.
PixelBudget::Share::Share(Share &&other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), pixels_(std::exchange(other.pixels_, 0))
{ }

PixelBudget::Share &PixelBudget::Share::operator=(Share &&other) noexcept
{
    if (this != &other) {
        // The share already held goes back first, or its pixels would stay counted for good.
        Release();
        budget_ = std::exchange(other.budget_, nullptr);
        pixels_ = std::exchange(other.pixels_, 0);
    }
    return *this;
}

PixelBudget::Share::~Share()
{
    Release();
}

void PixelBudget::Share::Release()
{
    if (budget_ != nullptr)
        budget_->GiveBack(pixels_);
    // Cleared so that a second Release, such as the destructor's, does nothing.
    budget_ = nullptr;
    pixels_ = 0;
}

} // namespace veldrake::cli
