#pragma once
// Standard output of the program: a buffer over a file descriptor that keeps the reason of a failed write, so that
// the message naming the output can say why (a full disk, a closed pipe).
#include <QString>
#include <array>
#include <streambuf>

class TFdOutputBuffer : public std::streambuf {
public:
    explicit TFdOutputBuffer(int fd);
    ~TFdOutputBuffer() override;
    TFdOutputBuffer(const TFdOutputBuffer&) = delete;
    TFdOutputBuffer& operator=(const TFdOutputBuffer&) = delete;

    // The system's text for the first failed write; empty while every write has succeeded.
    QString Error() const;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int FFd;
    int FErrno = 0;
    std::array<char, 65536> FBuffer{};
};

// Why the stream's last write failed, when its buffer knows; otherwise a plain "the write failed".
QString StreamFailureReason(const std::streambuf* buffer);
