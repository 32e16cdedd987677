#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The debug log: plain text lines, no levels. Every line is kept in memory
// (the newest kMaxLines of them) and echoed to stderr unless echo is off.
// Safe to call from any thread.
class Log {
public:
    static constexpr std::size_t kMaxLines = 10000;

    static void Write(std::string line);
    // Every line kept since start or the last Clear(), oldest first.
    static std::vector<std::string> Lines();
    static std::size_t Count();
    static bool Contains(const std::string& fragment);
    static void Clear();
    static void SetEcho(bool echo);
    static bool Echo();

    // Collects the lines written while it lives (and silences the echo unless
    // asked not to), so a test can check what an operation logged.
    class Capture {
    public:
        explicit Capture(bool silence = true);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<std::string> Lines() const;
        std::size_t Count() const;
        bool Contains(const std::string& fragment) const;

    private:
        std::size_t startSerial_;
        bool restoreEcho_;
        bool silenced_;
    };
};

}  // namespace engine
