#include "data/uCheckedTranslator.h"

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace {

// Translation files are never large; anything bigger is not one of ours.
constexpr qsizetype kMaxTranslationBytes = qsizetype{64} * 1024 * 1024;

const uchar kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                          0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks of the file.
enum : uchar { kHashes = 0x42, kMessages = 0x69, kNumerusRules = 0x88, kLanguage = 0xa7 };
// The records of a message.
enum : uchar { kEnd = 1, kTranslation = 3, kObsolete1 = 5, kSourceText = 6, kContext = 7, kComment = 8 };
// The plural rules: an operator (with its modifiers) and its operands, joined by AND, OR or a new rule.
enum : uchar { kOpMask = 0x07, kBetween = 4, kAnd = 0xfd, kOr = 0xfe, kNewRule = 0xff };

struct TSpan {
    const uchar* Data = nullptr;
    quint32 Size = 0;
};

std::optional<quint32> Read32(const uchar* data, quint32 size, quint32 at) {
    if (at > size || size - at < 4)
        return std::nullopt;
    return qFromBigEndian<quint32>(data + at);
}

// One message, from its offset to its End record, every record and length inside the block.
bool SoundMessage(const TSpan& messages, quint32 at) {
    for (;;) {
        if (at >= messages.Size)
            return false;
        const uchar tag = messages.Data[at++];
        switch (tag) {
        case kEnd:
            return true;
        case kObsolete1:
            if (messages.Size - at < 4)
                return false;
            at += 4;
            break;
        case kTranslation:
        case kSourceText:
        case kContext:
        case kComment: {
            const std::optional<quint32> length = Read32(messages.Data, messages.Size, at);
            if (!length)
                return false;
            at += 4;
            // A translation is UTF-16: an odd length is a damaged one.
            if (*length > messages.Size - at || (tag == kTranslation && *length % 2 != 0))
                return false;
            at += *length;
            break;
        }
        default:
            return false;
        }
    }
}

bool SoundNumerusRules(const TSpan& rules) {
    quint32 at = 0;
    while (at < rules.Size) {
        const uchar op = rules.Data[at++];
        const uchar kind = op & kOpMask;
        if (kind == 0 || kind > kBetween)
            return false;
        const quint32 operands = kind == kBetween ? 2 : 1;
        if (rules.Size - at < operands)
            return false;
        at += operands;
        if (at == rules.Size)
            return true;
        const uchar joint = rules.Data[at++];
        if ((joint != kAnd && joint != kOr && joint != kNewRule) || at == rules.Size)
            return false;
    }
    return true;
}

} // namespace

bool IsSoundTranslation(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 16 || size > kMaxTranslationBytes || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return false;
    std::optional<TSpan> hashes, messages, rules;
    for (qsizetype at = 16; at < size;) {
        if (size - at < 5)
            return false;
        const uchar tag = data[at];
        const quint32 length = qFromBigEndian<quint32>(data + at + 1);
        at += 5;
        if (length > quint64(size - at))
            return false;
        const TSpan span{data + at, length};
        at += length;
        std::optional<TSpan>* slot = tag == kHashes         ? &hashes
                                     : tag == kMessages     ? &messages
                                     : tag == kNumerusRules ? &rules
                                                            : nullptr;
        if (tag == kLanguage) {
            for (quint32 i = 0; i < span.Size; ++i)
                if (span.Data[i] < 0x20 || span.Data[i] > 0x7e)
                    return false;
            continue;
        }
        // Any other block (contexts, dependencies, or one we do not know) is not in our files: in doubt, refused.
        if (!slot || *slot)
            return false;
        *slot = span;
    }
    if (!hashes || !messages || hashes->Size % 8 != 0)
        return false;
    for (quint32 entry = 0; entry < hashes->Size; entry += 8) {
        const quint32 offset = qFromBigEndian<quint32>(hashes->Data + entry + 4);
        if (!SoundMessage(*messages, offset))
            return false;
    }
    return !rules || SoundNumerusRules(*rules);
}

bool TCheckedTranslator::LoadChecked(const QLocale& language, const QString& name, const QString& prefix,
                                     const QString& folder) {
    // Only to learn which file the locale's search lands on; nothing is looked up in this one.
    QTranslator finder;
    if (!finder.load(language, name, prefix, folder))
        return false;
    QFile file(finder.filePath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTranslationBytes)
        return false;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || !IsSoundTranslation(bytes))
        return false;
    FBytes = bytes;
    if (load(reinterpret_cast<const uchar*>(FBytes.constData()), static_cast<int>(FBytes.size()), folder))
        return true;
    FBytes.clear();
    return false;
}
