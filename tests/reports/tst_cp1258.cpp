// Code page 1258 of the Vietnamese report fonts against an independent
// encoder (the system's iconv): every character of the code page, every
// Vietnamese letter with its tone mark, and characters the code page cannot show.
#include "kit/testmain.h"

#include "reports/engine/cp1258.h"

#include <iconv.h>

namespace {

// The bytes converted by iconv, with its held-back state flushed; false when
// iconv has no such conversion or refuses a character.
bool Iconv(const char *to, const char *from, QByteArray in, QByteArray *out)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return false;
    out->fill('\0', in.size() * 8 + 8);
    char *inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char *outPtr = out->data();
    size_t outLeft = size_t(out->size());
    // The code page 1258 decoder holds a letter back until it knows no tone mark follows.
    const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1)
                    && iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    out->chop(qsizetype(outLeft));
    return ok;
}

// iconv's bytes of the text in code page 1258; empty when it cannot make them.
QByteArray IconvEncode(const QString &text)
{
    QByteArray out;
    return Iconv("CP1258", "UTF-8", text.toUtf8(), &out) ? out : QByteArray();
}

QString IconvDecode(const QByteArray &bytes)
{
    QByteArray out;
    return Iconv("UTF-8", "CP1258", bytes, &out) ? QString::fromUtf8(out) : QString();
}

bool HaveIconv() { return !IconvEncode(QStringLiteral("a")).isEmpty(); }

}  // namespace

class TestCp1258 : public QObject
{
    Q_OBJECT

private slots:
    void everyCharacterOfTheCodePage()
    {
        if (!HaveIconv())
            QSKIP("iconv has no code page 1258");
        int defined = 0;
        for (int byte = 0x20; byte <= 0xFF; ++byte) {
            const QByteArray one(1, char(byte));
            const QString c = IconvDecode(one);
            if (c.isEmpty())
                continue;  // a byte the code page leaves undefined
            ++defined;
            QVERIFY2(Cp1258::Encode(c) == one, qPrintable(QString::number(byte, 16)));
        }
        // 0x81, 0x8A, 0x8D to 0x90, 0x9A, 0x9D and 0x9E are undefined.
        QCOMPARE(defined, 0xE0 - 9);
    }

    void vietnameseLetters_data()
    {
        QTest::addColumn<QString>("letters");
        QString extended;
        for (char16_t c = 0x1EA0; c <= 0x1EF9; ++c)
            extended += QChar(c);
        QTest::newRow("U+1EA0 to U+1EF9") << extended;
        QTest::newRow("Latin-1 with tone marks") << QStringLiteral("ÀÁÂÃÈÉÊÌÍÒÓÔÕÙÚÝàáâãèéêìíòóôõùúý");
        QTest::newRow("breve, stroke, tilde, horn")
            << QString::fromUtf16(u"\u0102\u0103\u0110\u0111\u0128\u0129\u0168\u0169\u01A0\u01A1\u01AF\u01B0");
        QTest::newRow("a sentence") << QStringLiteral("Nhiệt độ tủ lạnh số 2: Đã vượt ngưỡng");
    }
    void vietnameseLetters()
    {
        if (!HaveIconv())
            QSKIP("iconv has no code page 1258");
        QFETCH(QString, letters);
        for (const QChar c : letters) {
            const QByteArray expected = IconvEncode(c);
            QVERIFY2(!expected.isEmpty(), qPrintable(QString(c)));
            QVERIFY2(Cp1258::Encode(c) == expected, qPrintable(QString(c)));
            // The bytes read back as the letter.
            QCOMPARE(IconvDecode(expected).normalized(QString::NormalizationForm_C), QString(c));
        }
        QCOMPARE(Cp1258::Encode(letters), IconvEncode(letters));
        // Written decomposed, the same bytes.
        QCOMPARE(Cp1258::Encode(letters.normalized(QString::NormalizationForm_D)), IconvEncode(letters));
    }

    void charactersTheCodePageCannotShow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Chinese") << QStringLiteral("a中b") << QByteArray("a?b");
        // s with dot below has a base and one mark of the code page, but its dot above is none.
        QTest::newRow("s with two dots") << QString::fromUtf16(u"\u1E69") << QByteArray("?");
        QTest::newRow("a lone circumflex mark") << QString::fromUtf16(u"x\u0302") << QByteArray("x?");
        QTest::newRow("outside the BMP") << QString::fromUtf16(u"\U0001F600!") << QByteArray("?!");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void charactersTheCodePageCannotShow()
    {
        QFETCH(QString, text);
        QTEST(Cp1258::Encode(text), "bytes");
    }
};

VEXLO_TEST_MAIN(TestCp1258)
#include "tst_cp1258.moc"
