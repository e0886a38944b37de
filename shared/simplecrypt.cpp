// The text scrambler: cipher block, chain, compression and integrity field.
#include "shared/simplecrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QRandomGenerator>

namespace {
constexpr char BlockVersion = 0x03;
constexpr int Sha1Size = 20;
// The most deflate can expand: each byte of a stream gives at most 1032 bytes.
constexpr qint64 MaxDeflateRatio = 1032;

// Runs over the payload as it stands in the block, so after any compression. Both directions must
// use the same Qt::ChecksumIso3309 variant, or no checksummed block would verify.
quint16 Crc16(const QByteArray &bytes)
{
    return qChecksum(QByteArrayView(bytes), Qt::ChecksumIso3309);
}
}  // namespace

// Leaves m_keyBytes empty, which is how encryption and decryption recognise a missing key; both
// refuse to work until setKey has run.
SimpleCrypt::SimpleCrypt() = default;

SimpleCrypt::SimpleCrypt(quint64 key) : m_key(key)
{
    splitKey();
}

void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    splitKey();
}

// Lowest byte first: 0x0102030405060708 gives 08 07 06 05 04 03 02 01. A key of 0 still fills
// eight bytes, so it counts as set. Every stored block depends on this order.
void SimpleCrypt::splitKey()
{
    m_keyBytes.clear();
    m_keyBytes.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyBytes[i] = char((m_key >> (8 * i)) & 0xFF);
}

QByteArray SimpleCrypt::encryptToByteArray(const QString &plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QByteArray SimpleCrypt::encryptToByteArray(QByteArray plain)
{
    if (m_keyBytes.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    char flags = CryptoFlagNone;
    QByteArray payload = plain;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(plain, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        // The packed form is taken only when strictly shorter. qCompress adds a four-byte size and
        // the zlib framing, so short texts usually stay plain, and the flag tells decryption which
        // form it has.
        const QByteArray compressed = qCompress(plain, 9);
        if (compressed.size() < plain.size()) {
            payload = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    // Computed over the payload after compression, so decryption can check the bytes before it
    // unpacks them. The checksum goes in high byte first: 0x12AB is stored as 12 AB.
    QByteArray integrity;
    if (m_integrityMode == ProtectionChecksum) {
        const quint16 crc = Crc16(payload);
        integrity.append(char(crc >> 8));
        integrity.append(char(crc & 0xFF));
        flags |= CryptoFlagChecksum;
    } else if (m_integrityMode == ProtectionHash) {
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
        flags |= CryptoFlagHash;
    }

    // The random lead byte makes every block of the same text differ, because
    // the chain carries it into each following byte.
    QByteArray inner;
    inner.reserve(1 + integrity.size() + payload.size());
    inner.append(char(QRandomGenerator::system()->generate() & 0xFF));
    inner.append(integrity);
    inner.append(payload);

    // Each byte is XORed with its key byte and the enciphered byte before it, the first with 0.
    // With key bytes 01 02, the bytes 10 20 become 11 (10^01^00) and 33 (20^02^11).
    char last = 0;
    for (int i = 0; i < inner.size(); ++i) {
        inner[i] = char(inner.at(i) ^ m_keyBytes.at(i % 8) ^ last);
        last = inner.at(i);
    }

    QByteArray block;
    block.reserve(2 + inner.size());
    // Version and flags stay outside the chain, because decryption reads them before it undoes the
    // chain.
    block.append(BlockVersion);
    block.append(flags);
    block.append(inner);
    m_lastError = ErrorNoError;
    return block;
}

QString SimpleCrypt::encryptToString(QByteArray plain)
{
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QString SimpleCrypt::encryptToString(const QString &plain)
{
    return encryptToString(plain.toUtf8());
}

QByteArray SimpleCrypt::decryptToByteArray(const QString &cypher)
{
    return decryptToByteArray(QByteArray::fromBase64(cypher.toLatin1()));
}

QByteArray SimpleCrypt::decryptToByteArray(QByteArray cypher)
{
    if (m_keyBytes.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    // The shortest block is version, flags and lead byte, as an empty text with ProtectionNone
    // gives.
    if (cypher.size() < 3)
        return QByteArray();
    if (cypher.at(0) != BlockVersion) {
        qWarning() << "Invalid version or not a cyphertext.";
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }

    const char flags = cypher.at(1);
    QByteArray data = cypher.mid(2);
    char last = 0;
    for (int i = 0; i < data.size(); ++i) {
        // Kept before the slot is overwritten, since the next byte needs the enciphered value, not
        // the plain one: 33^11^02 gives back 20.
        const char enciphered = data.at(i);
        data[i] = char(enciphered ^ last ^ m_keyBytes.at(i % 8));
        last = enciphered;
    }
    // The lead byte can go only after the loop, as its enciphered value is needed to decipher the
    // byte after it.
    data.remove(0, 1);

    bool intact = true;
    // The block's own flags choose the check, not m_integrityMode, so blocks stay readable after
    // the mode is changed.
    if (flags & CryptoFlagChecksum) {
        if (data.size() < 2) {
            intact = false;
        } else {
            // The quint8 casts matter where char is signed: AB would otherwise widen to a negative
            // number and overwrite the high byte.
            const quint16 stored = quint16((quint8(data.at(0)) << 8) | quint8(data.at(1)));
            data.remove(0, 2);
            intact = stored == Crc16(data);
        }
    } else if (flags & CryptoFlagHash) {
        if (data.size() < Sha1Size) {
            intact = false;
        } else {
            const QByteArray stored = data.left(Sha1Size);
            data.remove(0, Sha1Size);
            intact = stored == QCryptographicHash::hash(data, QCryptographicHash::Sha1);
        }
    }
    if (!intact) {
        m_lastError = ErrorIntegrityFailed;
        return QByteArray();
    }

    if (flags & CryptoFlagCompression) {
        // The packed form begins with the unpacked size, which the unpacking
        // reserves at once: a size that deflate cannot reach from the bytes
        // present (at most 1032 to 1) marks a damaged block, not a huge field.
        if (data.size() < 4) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const quint32 announced = quint32(quint8(data.at(0))) << 24 | quint32(quint8(data.at(1))) << 16
                                  | quint32(quint8(data.at(2))) << 8 | quint32(quint8(data.at(3)));
        // With 14 bytes present, 10 belong to the stream, so an announced size of 10320 passes and
        // 10321 is refused.
        if (qint64(announced) > qint64(data.size() - 4) * MaxDeflateRatio) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        data = qUncompress(data);
    }
    m_lastError = ErrorNoError;
    return data;
}

QString SimpleCrypt::decryptToString(QByteArray cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}

QString SimpleCrypt::decryptToString(const QString &cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}
