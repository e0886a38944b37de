// Seeds of the users target: the users file in its three layouts as the users
// file tests write them, alone and followed by a backup folder (users file,
// audit day and check.txt) whose check value fits.
#include "seeds/seedwriter.h"

#include "admin/uatestfixture.h"

using namespace UaTest;

namespace {

// Writes a users file in layout 0, 1 or 2, from which main makes one seed of the file alone and
// one with a backup behind it. The check value covers the users file and the audit day together,
// so main builds the users bytes once and uses them for the sum and for both copies.
QByteArray UsersFile(int version, const SimpleCrypt &crypt)
{
    auto field = [&crypt](const QString &text, bool enciphered) {
        SimpleCrypt scrambler = crypt;
        return enciphered && !text.isEmpty() ? scrambler.encryptToString(text) : text;
    };
    // Layout 0 is all plain, layout 1 enciphers the two password fields, and layout 2 also the
    // names and the "12" field. Empty text stays empty in each.
    const bool names = version == 2, passwords = version >= 1;
    UaBytes bytes;
    if (version > 0)
        bytes.Str(version == 2 ? "UA_ENCRYPTED_V2" : "UA_ENCRYPTED_V1");
    bytes.Str("VexloManager").Str("1.20.01").Str("01/01/2020").I16(3);
    const QDateTime expiry(QDate(2030, 5, 17), QTime(8, 30, 15, 250));
    auto record = [&](const QString &name, const QString &password, qint16 flags) {
        AppendRecord(bytes, RawRecord{field(name, names), field("First", names), field("Last", names),
                                      field(password, passwords), field("Old1pass", passwords), field("12", names),
                                      expiry, QDate(2027, 3, 1), flags});
    };
    record("korvo", "Korvo1pw", qint16(0x8000));
    record("paul", PasswordHash::Make(QStringLiteral("Paul1pwd")), qint16(0x800A));
    record("gone", "Gone1pwd", qint16(0xA002));
    return bytes.Data();
}

quint32 Sum(const QByteArray &bytes)
{
    quint32 sum = 0;
    // Bytes count as signed: 0xE9 adds -23, and the sum wraps at 32 bits.
    for (const char byte : bytes)
        sum += quint32(qint32(qint8(byte)));
    return sum;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Must come before UsersFile, which makes a password hash.
    PasswordHash::SetIterations(1000);
    SeedWriter seeds(argc, argv);
    const SimpleCrypt crypt(cryptKey);
    const QByteArray audit("2025-06-16 09:30:00 korvo Login\r\n");
    for (int version = 0; version <= 2; ++version) {
        const QByteArray users = UsersFile(version, crypt);
        seeds.Add("users file", users);
        // The check is the inverted sum in capital hexadecimal: a sum of 0x10 would give FFFFFFEF.
        const QByteArray check = QByteArray::number(~(Sum(users) + Sum(audit)), 16).toUpper();
        QByteArray input = users;
        input.append("\n@@").append(char(0)).append(users);
        input.append("\n@@").append(char(2)).append(audit);
        input.append("\n@@").append(char(1)).append(check);
        seeds.Add("users file and backup", input);
    }
    seeds.Add("empty", QByteArray());
    seeds.Add("marker only", UaBytes().Str("UA_ENCRYPTED_V2").Data());
    return seeds.Done();
}
