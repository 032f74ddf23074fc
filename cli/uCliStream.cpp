/*
 * A stream buffer that writes straight to a file descriptor through a fixed 64 KiB array. It
 * retries interrupted writes and keeps the errno of the first failure, so StreamFailureReason can
 * report why output stopped.
 */
#include "cli/uCliStream.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#ifdef _WIN32
#include <io.h>
// On Windows, POSIX write maps to _write from io.h, so Drain uses one spelling on both platforms.
#define write _write
#else
#include <unistd.h>
#endif

TFdOutputBuffer::TFdOutputBuffer(int fd) : FFd(fd) {
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
}

TFdOutputBuffer::~TFdOutputBuffer() {
    Drain();
}

QString TFdOutputBuffer::Error() const {
    return FErrno == 0 ? QString() : QString::fromLocal8Bit(std::strerror(FErrno));
}

// Writes pbase..pptr in as many calls as the system needs, and EINTR retries. A zero or negative
// result records errno (or EIO for zero) only for the first failure and drops the rest. The put
// area is reset either way, so later output is still accepted.
bool TFdOutputBuffer::Drain() {
    const char* next = pbase();
    while (next < pptr()) {
        const auto written = write(FFd, next, static_cast<unsigned>(pptr() - next));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (FErrno == 0)
                FErrno = written < 0 ? errno : EIO;
            setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
            return false;
        }
        next += written;
    }
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
    return true;
}

// Called when the array is full: it drains the array, then stores c as the first byte of the fresh
// area. An eof argument only drains.
TFdOutputBuffer::int_type TFdOutputBuffer::overflow(int_type c) {
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int TFdOutputBuffer::sync() {
    return Drain() ? 0 : -1;
}

QString StreamFailureReason(const std::streambuf* buffer) {
    const auto* fd = dynamic_cast<const TFdOutputBuffer*>(buffer);
    if (fd && !fd->Error().isEmpty())
        return fd->Error();
    return QCoreApplication::translate("TCliStream", "the write failed");
}
