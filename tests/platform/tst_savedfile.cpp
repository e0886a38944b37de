// The commit of the program's own files: a write cut short (a full disk) fails
// and leaves the earlier file, byte for byte, with no scratch file beside it.
#include "kit/filesizelimit.h"
#include "kit/testmain.h"

#include "platform/savedfile.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>

class TestSavedFile : public QObject
{
    Q_OBJECT

    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void commit_data()
    {
        QTest::addColumn<int>("limit");  // bytes a file may grow to; 0 for none
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("committed");
        QTest::newRow("room for all") << 0 << 1000 << true;
        QTest::newRow("a small file cut short") << 8 << 1000 << false;
        QTest::newRow("a large file cut short") << 4096 << 200000 << false;
        QTest::newRow("exactly the room there is") << 1000 << 1000 << true;
    }
    void commit()
    {
        QFETCH(int, limit);
        QFETCH(int, size);
        QFETCH(bool, committed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        const QByteArray bytes(size, 'x');
        bool result = false;
        {
            std::unique_ptr<FileSizeLimit> full;
            if (limit > 0)
                full = std::make_unique<FileSizeLimit>(rlim_t(limit));
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // In pieces, as the writers stream their files; their own results
            // are left unchecked here: the commit alone must notice.
            for (int at = 0; at < size; at += 1000)
                file.write(bytes.mid(at, 1000));
            result = SavedFile::Commit(&file);
        }
        QCOMPARE(result, committed);
        QCOMPARE(Contents(path), committed ? bytes : QByteArray("earlier"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file.bin"});
    }
};

VEXLO_TEST_MAIN(TestSavedFile)
#include "tst_savedfile.moc"
