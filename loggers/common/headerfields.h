// Little-endian fields of a logger header image, read and written within the image:
// a read past its end gives 0, a write past its end does nothing.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace HeaderFields {

inline quint8 U8(const QByteArray &image, int offset)
{
    return (offset >= 0 && offset < image.size()) ? quint8(image.at(offset)) : 0;
}

inline quint16 U16(const QByteArray &image, int offset)
{
    return quint16(U8(image, offset) | (U8(image, offset + 1) << 8));
}

inline quint32 U32(const QByteArray &image, int offset)
{
    return quint32(U16(image, offset)) | (quint32(U16(image, offset + 2)) << 16);
}

inline void SetU8(QByteArray *image, int offset, quint8 value)
{
    if (offset >= 0 && offset < image->size())
        (*image)[offset] = char(value);
}

inline void SetU16(QByteArray *image, int offset, quint16 value)
{
    SetU8(image, offset, quint8(value & 0xFF));
    SetU8(image, offset + 1, quint8(value >> 8));
}

inline void SetU32(QByteArray *image, int offset, quint32 value)
{
    SetU16(image, offset, quint16(value & 0xFFFF));
    SetU16(image, offset + 2, quint16(value >> 16));
}

// A stored range of records (the reassessment range): true, with its first and
// last record (16-bit each), when the enable bit of the 32-bit word at
// flagOffset is set.
inline bool StoredRange(const QByteArray &image, int flagOffset, quint32 enableBit, int firstOffset, int lastOffset,
                        int *first, int *last)
{
    if (!(U32(image, flagOffset) & enableBit))
        return false;
    *first = U16(image, firstOffset);
    *last = U16(image, lastOffset);
    return true;
}

}  // namespace HeaderFields
