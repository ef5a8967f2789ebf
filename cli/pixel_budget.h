#pragma once
// The memory a batch's pictures take, shared by all its workers.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace veldrake::cli {

// The pixels of decoded pictures that the batch's workers may hold at once.
// A worker takes its picture's share before it decodes and gives it back
// once the texture is made, so that the whole batch stays near the memory of
// one picture at the reader's limit, however many cores it runs on. Shares
// are given in the order they are asked for, so that a large picture is not
// passed over for ever by small ones; a picture larger than the whole budget
// waits until nothing else is held and then runs alone.
class PixelBudget {
public:
    explicit PixelBudget(std::int64_t pixels);
    PixelBudget(const PixelBudget &) = delete;
    PixelBudget &operator=(const PixelBudget &) = delete;

    // Pixels held from the budget; given back when it ends or is released.
    class Share {
    public:
        Share() = default;
        Share(Share &&other) noexcept;
        Share &operator=(Share &&other) noexcept;
        ~Share();
        void Release();
        [[nodiscard]] std::int64_t Pixels() const { return pixels_; }

    private:
        friend class PixelBudget;
        Share(PixelBudget *budget, std::int64_t pixels) : budget_(budget), pixels_(pixels) { }
        PixelBudget *budget_ = nullptr;
        std::int64_t pixels_ = 0;
    };

    // Waits until `pixels` fit beside the shares held and every earlier ask
    // has been served.
    [[nodiscard]] Share Take(std::int64_t pixels);

    // The share at once, or nothing where Take would wait.
    [[nodiscard]] std::optional<Share> TryTake(std::int64_t pixels);

    [[nodiscard]] std::int64_t Capacity() const { return capacity_; }
    [[nodiscard]] std::int64_t Held() const;
    // The asks waiting in Take.
    [[nodiscard]] int Waiting() const;

private:
    [[nodiscard]] bool Fits(std::int64_t pixels) const { return held_ == 0 || held_ + pixels <= capacity_; }
    void GiveBack(std::int64_t pixels);

    const std::int64_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t held_ = 0;
    std::uint64_t nextTicket_ = 0; // the next ask's place in the queue
    std::uint64_t serving_ = 0;    // the place of the ask served next
};

} // namespace veldrake::cli
