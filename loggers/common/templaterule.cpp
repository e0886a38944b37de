// The rule of what a configuration template may bring into a logger's header.
#include "loggers/common/templaterule.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"

namespace TemplateRule {

bool BlankSerial(const QString &serial)
{
    // A serial shorter than six characters is compared whole, so "00000" and an empty serial do
    // not count as blank, while "AB000000" does.
    const QString tail = serial.size() > 6 ? serial.right(6) : serial;
    return tail == QLatin1String("000000");
}

QByteArray Apply(const QByteArray &logger, const QByteArray &templ, const identity &id)
{
    // A template longer than the logger's header is cut and a shorter one is completed with the
    // logger's own bytes, so the bounds checks below need only logger.size().
    QByteArray header = templ.left(logger.size());
    if (header.size() < logger.size())
        header.append(logger.mid(header.size()));
    auto putBack = [&](int offset, int length) {
        if (offset >= 0 && offset + length <= logger.size())
            header.replace(offset, length, logger.mid(offset, length));
    };
    for (const span &field : id.fields)
        putBack(field.offset, field.length);
    // The test reads the logger's serial, because header holds the template's at this point.
    if (id.serial >= 0 && !BlankSerial(HeaderText::Read(logger, id.serial, id.serialLength)))
        putBack(id.serial, id.serialLength);
    for (const maskedWord &word : id.words) {
        if (word.offset < 0 || word.offset + word.bytes > logger.size())
            continue;
        if (word.bytes == 4) {
            // Template 0x1234, logger 0xABCD and kept 0x00F0 give 0x1204 | 0x00C0 = 0x12C4.
            const quint32 value = (HeaderFields::U32(header, word.offset) & ~word.kept)
                                  | (HeaderFields::U32(logger, word.offset) & word.kept);
            HeaderFields::SetU32(&header, word.offset, value);
        } else {
            const quint16 kept = quint16(word.kept);
            const quint16 value = quint16((HeaderFields::U16(header, word.offset) & ~kept)
                                          | (HeaderFields::U16(logger, word.offset) & kept));
            HeaderFields::SetU16(&header, word.offset, value);
        }
    }
    return header;
}

QByteArray KeepLoggersOwn(const QByteArray &written, const QByteArray &asRead, const QByteArray &now,
                          const identity &id)
{
    QByteArray header = written;
    // The three headers may differ in length and are read at the same offset, so a run must fit in
    // each of them.
    const auto inAll = [&](int offset, int length) {
        return offset >= 0 && length > 0 && offset + length <= header.size() && offset + length <= asRead.size()
               && offset + length <= now.size();
    };
    // The serial joins as an ordinary run, without the blank test of Apply. A run with even one
    // byte changed here goes out whole as written.
    QList<span> spans = id.fields;
    if (id.serial >= 0)
        spans.append({id.serial, id.serialLength});
    for (const span &field : spans)
        if (inAll(field.offset, field.length)
            && header.mid(field.offset, field.length) == asRead.mid(field.offset, field.length))
            header.replace(field.offset, field.length, now.mid(field.offset, field.length));
    for (const maskedWord &word : id.words) {
        if (!inAll(word.offset, word.bytes))
            continue;
        // Widens a two-byte word to 32 bits, so that the same masking serves both sizes.
        const auto read = [&word](const QByteArray &h) {
            return word.bytes == 4 ? HeaderFields::U32(h, word.offset) : quint32(HeaderFields::U16(h, word.offset));
        };
        const quint32 mine = read(header);
        // The kept bits this program left as they were read.
        const quint32 untouched = word.kept & ~(mine ^ read(asRead));
        // With kept 0x0F, asRead 0x05, written 0x07 and now 0x08, bit 1 was changed here:
        // untouched is 0x0D and the value 0x02 | 0x08 = 0x0A.
        const quint32 value = (mine & ~untouched) | (read(now) & untouched);
        if (word.bytes == 4)
            HeaderFields::SetU32(&header, word.offset, value);
        else
            HeaderFields::SetU16(&header, word.offset, quint16(value));
    }
    return header;
}

}  // namespace TemplateRule
