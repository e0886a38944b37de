// The text scrambler: round trips, block layout, integrity, failures.
#include "kit/testmain.h"

#include "shared/settingstruct.h"
#include "shared/simplecrypt.h"

// Checks the text scrambler against its byte layout as well as against itself. A block holds two
// clear header bytes, the version and the flags, and then a chained part: one random byte, the
// integrity field and the text, packed or not. Unchain undoes the chain without the scrambler's
// help, so that blockLayout can look at the inner bytes. An empty result may mean a failure or an
// empty text, so lastError is read as well; its value can survive from one call to the next.
class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private:
    // Undoes the chain of a block by hand, from the documented layout.
    static QByteArray Unchain(const QByteArray &block, quint64 key)
    {
        QByteArray out;
        char last = 0;
        // Bytes 0 and 1 are the header, so the key position counts from byte 2. The key is used
        // low byte first and starts over after eight: with DefaultKey position 0 takes 0x41,
        // position 1 takes 0x2a and position 8 takes 0x41 again.
        for (int i = 2; i < block.size(); ++i) {
            const int pos = i - 2;
            const char keyByte = char((key >> (8 * (pos % 8))) & 0xFF);
            out.append(char(block.at(i) ^ keyByte ^ last));
            // The chain runs over the scrambled bytes, not the recovered ones, so a wrong byte
            // spoils itself and the next one but nothing after that.
            last = block.at(i);
        }
        return out;
    }

private slots:
    void defaultKeyIsTheSettingDefault()
    {
        settingStruct settings;
        QCOMPARE(settings.cryptKey, SimpleCrypt::DefaultKey);
        QCOMPARE(SimpleCrypt::DefaultKey, Q_UINT64_C(0x5e17c03b9d6f2a41));
    }

    void crc16OfCheckString()
    {
        QCOMPARE(qChecksum(QByteArrayView("123456789"), Qt::ChecksumIso3309), quint16(0x906E));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("Admin123");
        QTest::newRow("umlauts and CJK") << QString::fromUtf8("Kühlkette 冷链 ñ");
        QTest::newRow("long repetitive") << QString(500, QLatin1Char('a'));
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        SimpleCrypt crypt(SimpleCrypt::DefaultKey);
        const QString a = crypt.encryptToString(text);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
        QCOMPARE(crypt.decryptToString(a), text);
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
        const QByteArray block = crypt.encryptToByteArray(text);
        QCOMPARE(crypt.decryptToString(block), text);
        QCOMPARE(crypt.decryptToByteArray(block), text.toUtf8());
    }

    void base64PlusAndSlashCarried()
    {
        SimpleCrypt crypt(SimpleCrypt::DefaultKey);
        int seen = 0;
        // The random byte makes the Base64 characters vary between runs, so the loop looks for up
        // to five suitable texts and the final check proves that at least one was tried.
        for (int i = 0; i < 200 && seen < 5; ++i) {
            const QString text = QStringLiteral("user%1").arg(i);
            const QString cipher = crypt.encryptToString(text);
            if (cipher.contains(QLatin1Char('+')) || cipher.contains(QLatin1Char('/'))) {
                ++seen;
                QCOMPARE(crypt.decryptToString(cipher), text);
            }
        }
        QVERIFY(seen > 0);
    }

    void randomLeadByteChangesEveryBlock()
    {
        SimpleCrypt crypt(SimpleCrypt::DefaultKey);
        QSet<QString> seen;
        // The random byte feeds the chain, so a different one alters each byte after the header.
        // It can repeat by chance, so two different results among sixteen are enough.
        for (int i = 0; i < 16; ++i)
            seen.insert(crypt.encryptToString(QStringLiteral("same text")));
        QVERIFY(seen.size() > 1);
    }

    void blockLayout()
    {
        const quint64 key = SimpleCrypt::DefaultKey;
        SimpleCrypt crypt(key);

        const QByteArray empty = crypt.encryptToByteArray(QByteArray());
        QCOMPARE(empty.size(), 5);
        QCOMPARE(quint8(empty.at(0)), quint8(0x03));
        QCOMPARE(quint8(empty.at(1)), quint8(0x02));
        QCOMPARE(crypt.encryptToString(QString()).size(), 8);
        // CRC-16 of no bytes: initial 0xFFFF complemented.
        QCOMPARE(Unchain(empty, key).mid(1), QByteArray::fromHex("0000"));

        const QByteArray plain("123456789");
        const QByteArray block = crypt.encryptToByteArray(plain);
        QCOMPARE(quint8(block.at(1)), quint8(0x02));  // short: never compressed
        const QByteArray inner = Unchain(block, key);
        QCOMPARE(inner.size(), 1 + 2 + plain.size());
        QCOMPARE(quint8(inner.at(1)), quint8(0x90));  // CRC-16 big-endian
        QCOMPARE(quint8(inner.at(2)), quint8(0x6E));
        QCOMPARE(inner.mid(3), plain);

        const QByteArray repetitive(400, 'x');
        const QByteArray packed = crypt.encryptToByteArray(repetitive);
        // Flag 0x01 for packing and 0x02 for the CRC give 0x03. The packed data starts at inner
        // byte 3, after the random byte and the CRC.
        QCOMPARE(quint8(packed.at(1)), quint8(0x03));
        QVERIFY(packed.size() < repetitive.size());
        QCOMPARE(qUncompress(Unchain(packed, key).mid(3)), repetitive);
    }

    void modes()
    {
        SimpleCrypt crypt(42);
        crypt.setIntegrityProtectionMode(SimpleCrypt::ProtectionHash);
        crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
        const QByteArray block = crypt.encryptToByteArray(QByteArray("abc"));
        QCOMPARE(quint8(block.at(1)), quint8(0x05));
        // Header 2, random byte 1, hash 20, then the packed bytes; the expected size relies on the
        // same compression level, 9.
        QCOMPARE(block.size(), 2 + 1 + 20 + qCompress(QByteArray("abc"), 9).size());
        QCOMPARE(crypt.decryptToByteArray(block), QByteArray("abc"));

        crypt.setIntegrityProtectionMode(SimpleCrypt::ProtectionNone);
        crypt.setCompressionMode(SimpleCrypt::CompressionNever);
        const QByteArray bare = crypt.encryptToByteArray(QByteArray("abc"));
        QCOMPARE(quint8(bare.at(1)), quint8(0x00));
        QCOMPARE(bare.size(), 2 + 1 + 3);
        QCOMPARE(crypt.decryptToByteArray(bare), QByteArray("abc"));
    }

    void failures()
    {
        SimpleCrypt none;
        QVERIFY(none.encryptToString(QStringLiteral("x")).isEmpty());
        QCOMPARE(none.lastError(), SimpleCrypt::ErrorNoKeySet);
        QVERIFY(none.decryptToString(QStringLiteral("AwI=")).isEmpty());
        QCOMPARE(none.lastError(), SimpleCrypt::ErrorNoKeySet);

        SimpleCrypt a(SimpleCrypt::DefaultKey);
        // The keys differ in bit 8 alone, that is in key byte 1. Positions 1, 9 and 17 of the
        // chained part come out with their lowest bit flipped, and position 1 is the high CRC
        // byte.
        SimpleCrypt b(SimpleCrypt::DefaultKey ^ 0x0100);
        const QString cipher = a.encryptToString(QStringLiteral("secret password"));
        int failed = 0;
        for (int i = 0; i < 8; ++i) {
            if (b.decryptToString(a.encryptToString(QStringLiteral("secret password"))).isEmpty()
                && b.lastError() == SimpleCrypt::ErrorIntegrityFailed)
                ++failed;
        }
        QVERIFY(failed >= 7);
        QCOMPARE(a.decryptToString(cipher), QStringLiteral("secret password"));

        // Three bytes: with the CRC flag nothing is left for the field.
        const QByteArray threeCrc = QByteArray::fromHex("030200");
        QVERIFY(a.decryptToByteArray(threeCrc).isEmpty());
        QCOMPARE(a.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        // Without an integrity flag the lone byte is the random one and the text is empty, a valid
        // result. The block's own flags decide this, not the object's modes.
        const QByteArray threeBare = QByteArray::fromHex("030000");
        QVERIFY(a.decryptToByteArray(threeBare).isEmpty());
        QCOMPARE(a.lastError(), SimpleCrypt::ErrorNoError);

        // Shorter than three bytes: empty, last error untouched.
        a.decryptToByteArray(threeCrc);
        // The call before this one sets ErrorIntegrityFailed again, since the last check ended
        // with ErrorNoError; only then does an untouched value show.
        QVERIFY(a.decryptToByteArray(QByteArray::fromHex("0302")).isEmpty());
        QCOMPARE(a.lastError(), SimpleCrypt::ErrorIntegrityFailed);

        QVERIFY(a.decryptToString(QStringLiteral("not a cipher text at all")).isEmpty());
        QCOMPARE(a.lastError(), SimpleCrypt::ErrorUnknownVersion);

        // A packed block whose size field exceeds what its bytes can unpack to
        // is refused before the unpacking reserves it; one within reach unpacks.
        SimpleCrypt packer(SimpleCrypt::DefaultKey);
        packer.setCompressionMode(SimpleCrypt::CompressionNever);
        // The size field is swapped before scrambling, so the CRC covers the altered bytes and
        // matches. The packing flag is set afterwards in the clear header, which the CRC doesn't
        // cover. 0x0000000a is the true size, the 10 bytes of "Operator 7", while 0x90fa2b68
        // claims about 2.4 billion.
        const auto packedBlock = [&packer](const QByteArray &sizeField) {
            QByteArray packed = qCompress(QByteArray("Operator 7"));
            packed.replace(0, 4, QByteArray::fromHex(sizeField));
            QByteArray block = packer.encryptToByteArray(packed);
            block[1] = char(block.at(1) | SimpleCrypt::CryptoFlagCompression);
            return block;
        };
        QVERIFY(a.decryptToByteArray(packedBlock("90fa2b68")).isEmpty());
        QCOMPARE(a.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        QCOMPARE(a.decryptToByteArray(packedBlock("0000000a")), QByteArray("Operator 7"));
        QCOMPARE(a.lastError(), SimpleCrypt::ErrorNoError);

        // A flipped byte fails the check instead of giving a wrong text.
        QByteArray tampered = a.encryptToByteArray(QStringLiteral("Operator 7"));
        // The last scrambled byte affects the last letter alone: without the check the 7 (0x37)
        // would read as 6 (0x36).
        tampered[tampered.size() - 1] = char(tampered.at(tampered.size() - 1) ^ 0x01);
        QVERIFY(a.decryptToString(tampered).isEmpty());
        QCOMPARE(a.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }
};

VEXLO_TEST_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
