// The program's symmetric text scrambler: a keyed XOR chain with a random lead
// byte, optional compression and an integrity check, in a self-describing block
// (version 0x03, flags, chained bytes) and its Base64 text form. Users file
// fields, the template-button lock and certificate queries are stored with it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class SimpleCrypt
{
public:
    enum CompressionMode { CompressionAuto, CompressionAlways, CompressionNever };
    enum IntegrityProtectionMode { ProtectionNone, ProtectionChecksum, ProtectionHash };
    enum Error { ErrorNoError, ErrorNoKeySet, ErrorUnknownVersion, ErrorIntegrityFailed };
    enum CryptoFlag { CryptoFlagNone = 0, CryptoFlagCompression = 0x01, CryptoFlagChecksum = 0x02,
                      CryptoFlagHash = 0x04 };

    // Key of every file and text written so far; the settings record carries it
    // as its default so a site can change it without a rebuild.
    static constexpr quint64 DefaultKey = Q_UINT64_C(0x5e17c03b9d6f2a41);

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);

    void setKey(quint64 key);
    bool hasKey() const { return !m_keyBytes.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_integrityMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_integrityMode; }
    Error lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(QByteArray plain);
    QByteArray encryptToByteArray(const QString &plain);
    QString encryptToString(QByteArray plain);
    QString encryptToString(const QString &plain);

    QByteArray decryptToByteArray(QByteArray cypher);
    QByteArray decryptToByteArray(const QString &cypher);
    QString decryptToString(QByteArray cypher);
    QString decryptToString(const QString &cypher);

private:
    void splitKey();

    quint64 m_key = 0;
    QByteArray m_keyBytes;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_integrityMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
};
