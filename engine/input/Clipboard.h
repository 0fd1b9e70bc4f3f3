// The clipboard text fields copy to and paste from. The window backend hands Input the system's;
// without one (headless runs, tests) Input keeps its own, private to the process.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // UTF-8; empty when there is no text on it.
    virtual std::string text() const = 0;
    virtual void setText(std::string_view utf8) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string text() const override { return text_; }
    void setText(std::string_view utf8) override { text_.assign(utf8); }

private:
    std::string text_;
};

}  // namespace engine
