// Application object: the Chinese and Japanese report label tables and the code
// conversions around them. The report fonts of those two languages are CID fonts
// ("GBK-EUC-H", "90ms-RKSJ-H"), so a translated label is written as its GB18030
// or Shift_JIS bytes; the q4LcdMu and q4Mu drivers look for the same bytes, in
// hexadecimal, in a logger's PDF.
#include "app/cmainapp.h"

#include "shared/apphelpers.h"

namespace {

// One source row: the label as UTF-16 text and its report bytes as hexadecimal pairs separated by
// single blanks, the form Convert2gb18030 splits. A row's position in its table matters, because
// FindCjkLabel treats two rows specially by index and both searches take the first row that fits.
struct cjkRow {
    const char16_t *label;
    const char *hex;
};

// GB18030 bytes of the traditional-character labels. Rows 18, 54, 55, 61 and 64
// are not the plain encoding of their key: "°F" rows print the Latin word, the
// "\C"/"\F" headings print a degree sign, and the two colon labels print a
// full-width colon.
const cjkRow chineseRows[] = {
    {u"參數 & 配置", "85 A2 94 B5 20 26 20 C5 E4 D6 C3"},  // 1
    {u"設備名稱", "D4 4F 82 E4 C3 FB B7 51"},  // 2
    {u"設備類型", "D4 4F 82 E4 EE 90 D0 CD"},  // 3
    {u"序列號", "D0 F2 C1 D0 CC 96"},  // 4
    {u"時區", "95 72 85 5E"},  // 5
    {u"韌體版本", "ED 67 F3 77 B0 E6 B1 BE"},  // 6
    {u"軟體版本", "DC 9B F3 77 B0 E6 B1 BE"},  // 7
    {u"行程次數", "D0 D0 B3 CC B4 CE 94 B5"},  // 8
    {u"剩餘行程次數", "CA A3 F0 4E D0 D0 B3 CC B4 CE 94 B5"},  // 9
    {u"温度單位", "CE C2 B6 C8 86 CE CE BB"},  // 10
    {u"温度範圍", "CE C2 B6 C8 B9 A0 87 FA"},  // 11
    {u"電量", "EB 8A C1 BF"},  // 12
    {u"總錄總數", "BF 82 E4 9B BF 82 94 B5"},  // 13
    {u"取樣速率", "C8 A1 98 D3 CB D9 C2 CA"},  // 14
    {u"延時開啓", "D1 D3 95 72 E9 5F 86 99"},  // 15
    {u"多次使用", "B6 E0 B4 CE CA B9 D3 C3"},  // 16
    {u"攝氏度 °C", "94 7A CA CF B6 C8 20 A1 E3 43"},  // 17
    {u"華氏度 °F", "46 61 68 72 65 6E 68 65 69 74 20 A1 E3 46"},  // 18
    {u"參數未設置", "85 A2 94 B5 CE B4 D4 4F D6 C3"},  // 19
    {u"警報（高/低於警報的時間）", "BE AF 88 F3 A3 A8 B8 DF 2F B5 CD EC B6 BE AF 88 F3 B5 C4 95 72 E9 67 A3 A9"},  // 20
    {u"類型", "EE 90 D0 CD"},  // 21
    {u"濕度 ％R.H.", "9D F1 B6 C8 20 A3 A5 52 2E 48 2E"},  // 22
    {u"濕度", "9D F1 B6 C8"},  // 23
    {u"連續", "DF 42 C0 6D"},  // 24
    {u"總數", "BF 82 94 B5"},  // 25
    {u"超出參數.", "B3 AC B3 F6 85 A2 94 B5 2E"},  // 26
    {u"未設置", "CE B4 D4 4F D6 C3"},  // 27
    {u"總結/統計                               文件被建於:", "BF 82 BD 59 2F BD 79 D3 8B 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 CE C4 BC FE B1 BB BD A8 EC B6 3A"},  // 28
    {u"總結/統計", "BF 82 BD 59 2F BD 79 D3 8B"},  // 29
    {u"文件被建於:", "CE C4 BC FE B1 BB BD A8 EC B6 3A"},  // 30
    {u"最高温度:", "D7 EE B8 DF CE C2 B6 C8 3A"},  // 31
    {u"最低温度:", "D7 EE B5 CD CE C2 B6 C8 3A"},  // 32
    {u"平均温度:", "C6 BD BE F9 CE C2 B6 C8 3A"},  // 33
    {u"最大濕度:", "D7 EE B4 F3 9D F1 B6 C8 3A"},  // 34
    {u"最小濕度:", "D7 EE D0 A1 9D F1 B6 C8 3A"},  // 35
    {u"平均濕度:", "C6 BD BE F9 9D F1 B6 C8 3A"},  // 36
    {u"平均活躍温度:", "C6 BD BE F9 BB EE DC 53 CE C2 B6 C8 3A"},  // 37
    {u"有效書簽:", "D3 D0 D0 A7 95 F8 BA 9E 3A"},  // 38
    {u"啓動者:", "86 99 84 D3 D5 DF 3A"},  // 39
    {u"停止者:", "CD A3 D6 B9 D5 DF 3A"},  // 40
    {u"狀態:", "A0 EE 91 42 3A"},  // 41
    {u"行程周期:", "D0 D0 B3 CC D6 DC C6 DA 3A"},  // 42
    {u"參數内時間:", "85 A2 94 B5 C4 DA 95 72 E9 67 3A"},  // 43
    {u"開始時間:", "E9 5F CA BC 95 72 E9 67 3A"},  // 44
    {u"停止時間:", "CD A3 D6 B9 95 72 E9 67 3A"},  // 45
    {u"開啓 時間:", "E9 5F 86 99 20 95 72 E9 67 3A"},  // 46
    {u"停止 時間:", "CD A3 D6 B9 20 95 72 E9 67 3A"},  // 47
    {u"已使用容量:", "D2 D1 CA B9 D3 C3 C8 DD C1 BF 3A"},  // 48
    {u"文件建立:", "CE C4 BC FE BD A8 C1 A2 3A"},  // 49
    {u"校準日期:", "D0 A3 9C CA C8 D5 C6 DA 3A"},  // 50
    {u"校準到期:", "D0 A3 9C CA B5 BD C6 DA 3A"},  // 51
    {u"開始計時", "E9 5F CA BC D3 8B 95 72"},  // 52
    {u"手動", "CA D6 84 D3"},  // 53
    {u"温度 \\C", "CE C2 B6 C8 20 A1 E3 43"},  // 54
    {u"温度 \\F", "CE C2 B6 C8 20 A1 E3 46"},  // 55
    {u"温度.", "CE C2 B6 C8 2E"},  // 56
    {u"容量已滿", "C8 DD C1 BF D2 D1 9D 4D"},  // 57
    {u"#記錄已滿", "23 D3 9B E4 9B D2 D1 9D 4D"},  // 58
    {u"重新設置", "D6 D8 D0 C2 D4 4F D6 C3"},  // 59
    {u"停止計時", "CD A3 D6 B9 D3 8B 95 72"},  // 60
    {u"描述:", "C3 E8 CA F6 A3 BA"},  // 61
    {u"時間/日期 (dd/mm/yy)", "95 72 E9 67 2F C8 D5 C6 DA 20 28 64 64 2F 6D 6D 2F 79 79 29"},  // 62
    {u"#記錄數", "23 D3 9B E4 9B 94 B5"},  // 63
    {u"備註:", "82 E4 D4 5D A3 BA"},  // 64
    {u"很高:", "BA DC B8 DF 3A"},  // 65
    {u"高:", "B8 DF 3A"},  // 66
    {u"中:", "D6 D0 3A"},  // 67
    {u"低:", "B5 CD 3A"},  // 68
    {u"很低:", "BA DC B5 CD 3A"},  // 69
    {u"很高", "BA DC B8 DF"},  // 70
    {u"高", "B8 DF"},  // 71
    {u"中", "D6 D0"},  // 72
    {u"低", "B5 CD"},  // 73
    {u"很低", "BA DC B5 CD"},  // 74
    {u"警報", "BE AF 88 F3"},  // 75
    {u"已停止", "D2 D1 CD A3 D6 B9"},  // 76
    {u"準備", "9C CA 82 E4"},  // 77
    {u"正在記錄", "D5 FD D4 DA D3 9B E4 9B"},  // 78
};

// Shift_JIS bytes of the Japanese labels; one row more than the Chinese table.
const cjkRow japaneseRows[] = {
    {u"仕様及び設定", "8E 64 97 6C 8B 79 82 D1 90 DD 92 E8"},  // 1
    {u"装置名:", "91 95 92 75 96 BC 3A"},  // 2
    {u"デバイスタイプ:", "83 66 83 6F 83 43 83 58 83 5E 83 43 83 76 3A"},  // 3
    {u"シリアルナンバー:", "83 56 83 8A 83 41 83 8B 83 69 83 93 83 6F 81 5B 3A"},  // 4
    {u"タイムゾーン", "83 5E 83 43 83 80 83 5D 81 5B 83 93"},  // 5
    {u"ファームウェアバージョン:", "83 74 83 40 81 5B 83 80 83 45 83 46 83 41 83 6F 81 5B 83 57 83 87 83 93 3A"},  // 6
    {u"ソフトウェアバージョン:", "83 5C 83 74 83 67 83 45 83 46 83 41 83 6F 81 5B 83 57 83 87 83 93 3A"},  // 7
    {u"使用回数:", "8E 67 97 70 89 F1 90 94 3A"},  // 8
    {u"使用残回数:", "8E 67 97 70 8E 63 89 F1 90 94 3A"},  // 9
    {u"温度単位:", "89 B7 93 78 92 50 88 CA 3A"},  // 10
    {u"温度範囲:", "89 B7 93 78 94 CD 88 CD 3A"},  // 11
    {u"バッテリー:", "83 6F 83 62 83 65 83 8A 81 5B 3A"},  // 12
    {u"トータルレコード:", "83 67 81 5B 83 5E 83 8B 83 8C 83 52 81 5B 83 68 3A"},  // 13
    {u"サンプリングレート:", "83 54 83 93 83 76 83 8A 83 93 83 4F 83 8C 81 5B 83 67 3A"},  // 14
    {u"遅延スタート:", "92 78 89 84 83 58 83 5E 81 5B 83 67 3A"},  // 15
    {u"無制限", "96 B3 90 A7 8C C0"},  // 16
    {u"摂氏", "90 DB 8E 81"},  // 17
    {u"華氏", "89 D8 8E 81"},  // 18
    {u"パラメーター設定なし", "83 70 83 89 83 81 81 5B 83 5E 81 5B 90 DD 92 E8 82 C8 82 B5"},  // 19
    {u"アラーム（時間超過/不足アラーム）", "83 41 83 89 81 5B 83 80 81 69 8E 9E 8A D4 92 B4 89 DF 2F 95 73 91 AB 83 41 83 89 81 5B 83 80 81 6A"},  // 20
    {u"タイプ", "83 5E 83 43 83 76"},  // 21
    {u"湿度 %R.H.", "8E BC 93 78 20 25 52 2E 48 2E"},  // 22
    {u"湿度", "8E BC 93 78"},  // 23
    {u"連続時間", "98 41 91 B1 8E 9E 8A D4"},  // 24
    {u"合計", "8D 87 8C 76"},  // 25
    {u"スペック外", "83 58 83 79 83 62 83 4E 8A 4F"},  // 26
    {u"設定なし", "90 DD 92 E8 82 C8 82 B5"},  // 27
    {u"概要 / 統計データ                            ファイル作成日時:", "8A 54 97 76 20 2F 20 93 9D 8C 76 83 66 81 5B 83 5E 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 83 74 83 40 83 43 83 8B 8D EC 90 AC 93 FA 8E 9E 3A"},  // 28
    {u"概要 / 統計データ", "8A 54 97 76 20 2F 20 93 9D 8C 76 83 66 81 5B 83 5E"},  // 29
    {u"ファイル作成日時:", "83 74 83 40 83 43 83 8B 8D EC 90 AC 93 FA 8E 9E 3A"},  // 30
    {u"最大温度:", "8D C5 91 E5 89 B7 93 78 3A"},  // 31
    {u"最低温度:", "8D C5 92 E1 89 B7 93 78 3A"},  // 32
    {u"平均温度:", "95 BD 8B CF 89 B7 93 78 3A"},  // 33
    {u"最大湿度:", "8D C5 91 E5 8E BC 93 78 3A"},  // 34
    {u"最小湿度:", "8D C5 8F AC 8E BC 93 78 3A"},  // 35
    {u"平均湿度:", "95 BD 8B CF 8E BC 93 78 3A"},  // 36
    {u"平均運動温度:", "95 BD 8B CF 89 5E 93 AE 89 B7 93 78 3A"},  // 37
    {u"アクティブブックマーク:", "83 41 83 4E 83 65 83 42 83 75 83 75 83 62 83 4E 83 7D 81 5B 83 4E 3A"},  // 38
    {u"開始方法:", "8A 4A 8E 6E 95 FB 96 40 3A"},  // 39
    {u"停止方法:", "92 E2 8E 7E 95 FB 96 40 3A"},  // 40
    {u"ステータス:", "83 58 83 65 81 5B 83 5E 83 58 3A"},  // 41
    {u"使用時間:", "8E 67 97 70 8E 9E 8A D4 3A"},  // 42
    {u"スペック内時間:", "83 58 83 79 83 62 83 4E 93 E0 8E 9E 8A D4 3A"},  // 43
    {u"開始時間:", "8A 4A 8E 6E 8E 9E 8A D4 3A"},  // 44
    {u"停止時間:", "92 E2 8E 7E 8E 9E 8A D4 3A"},  // 45
    {u"開始時間:", "8A 4A 8E 6E 8E 9E 8A D4 3A"},  // 46
    {u"停止時間:", "92 E2 8E 7E 8E 9E 8A D4 3A"},  // 47
    {u"使用メモリ:", "8E 67 97 70 83 81 83 82 83 8A 3A"},  // 48
    {u"ファイル作成者:", "83 74 83 40 83 43 83 8B 8D EC 90 AC 8E D2 3A"},  // 49
    {u"校正日:", "8D 5A 90 B3 93 FA 3A"},  // 50
    {u"校正期限:", "8D 5A 90 B3 8A FA 8C C0 3A"},  // 51
    {u"開始タイマー", "8A 4A 8E 6E 83 5E 83 43 83 7D 81 5B"},  // 52
    {u"手動", "8E E8 93 AE"},  // 53
    {u"温度(°C)", "89 B7 93 78 28 81 8B 43 29"},  // 54
    {u"温度(°F)", "89 B7 93 78 28 81 8B 46 29"},  // 55
    {u"温度", "89 B7 93 78"},  // 56
    {u"満メモリ", "96 9E 83 81 83 82 83 8A"},  // 57
    {u"#記録到達", "23 8B 4C 98 5E 93 9E 92 42"},  // 58
    {u"リセット", "83 8A 83 5A 83 62 83 67"},  // 59
    {u"停止タイマー", "92 E2 8E 7E 83 5E 83 43 83 7D 81 5B"},  // 60
    {u"概要:", "8A 54 97 76 3A"},  // 61
    {u"日時（YY/MM/DD)", "93 FA 8E 9E 81 69 59 59 2F 4D 4D 2F 44 44 29"},  // 62
    {u"読取数", "93 C7 8E E6 90 94"},  // 63
    {u"注記:", "92 8D 8B 4C 3A"},  // 64
    {u"EH:", "45 48 3A"},  // 65
    {u"H:", "48 3A"},  // 66
    {u"N:", "4E 3A"},  // 67
    {u"L:", "4C 3A"},  // 68
    {u"EL:", "45 4C 3A"},  // 69
    {u"EH", "45 48"},  // 70
    {u"H", "48"},  // 71
    {u"N", "4E"},  // 72
    {u"L", "4C"},  // 73
    {u"EL", "45 4C"},  // 74
    {u"アラーム", "83 41 83 89 81 5B 83 80"},  // 75
    {u"停止", "92 E2 8E 7E"},  // 76
    {u"開始待ち", "8A 4A 8E 6E 91 D2 82 BF"},  // 77
    {u"記録中", "8B 4C 98 5E 92 86"},  // 78
    {u"サマータイム", "83 54 83 7D 81 5B 83 5E 83 43 83 80"},  // 79
};

}  // namespace

// Fills the label table in the order of chineseRows. Chinese and Japanese share m_cjkCodes, so
// only the language loaded last can be looked up, and m_cjkLanguage has to change together with
// the rows.
void CMainApp::InitChineseCodes()
{
    // Without this a second call would append the rows again, or leave Japanese rows in front of
    // the Chinese ones. It also ends the life of every row pointer that FindCjkCode or
    // FindCjkLabel returned earlier.
    m_cjkCodes.clear();
    m_cjkLanguage = 0;
    for (const cjkRow &row : chineseRows)
        PopulateChineseCodes(QString::fromUtf16(row.label), QString::fromLatin1(row.hex));
}

// Replaces whatever table was loaded with the Japanese one. The rows go through the same
// PopulateChineseCodes, which works for both languages because the hex text already holds the
// final bytes and no character conversion takes place.
void CMainApp::InitJapaneseCodes()
{
    m_cjkCodes.clear();
    m_cjkLanguage = 9;
    for (const cjkRow &row : japaneseRows)
        PopulateChineseCodes(QString::fromUtf16(row.label), QString::fromLatin1(row.hex));
}

// Appends one row, its hex text turned into bytes once here so that lookups need no parsing.
// Returns the new row count, which is also the 1-based number of the row just added. Duplicate
// labels are kept; Japanese rows 44 and 46 are such a pair, with equal bytes.
int CMainApp::PopulateChineseCodes(const QString &label, const QString &hex)
{
    cjkCodeStruct row;
    row.label = label;
    // Only the bytes are wanted here; the Latin-1 string the call returns is dropped.
    Convert2gb18030(hex, &row.codes);
    m_cjkCodes.append(row);
    return int(m_cjkCodes.size());
}

// Parses hexadecimal text into raw bytes; despite the name it converts no characters, so it serves
// Shift_JIS rows as well. "D0 F2" gives the two bytes D0 and F2. The bytes pointer must not be
// null, as it is written without a check.
QString CMainApp::Convert2gb18030(const QString &hex, QByteArray *bytes)
{
    // Cleared before the test for empty input, so that an empty hex text leaves no bytes from an
    // earlier call behind.
    bytes->clear();
    if (hex.isEmpty())
        return QString();
    // Parts split at single blanks; an empty or non-numeric part is a 0 byte.
    const QStringList parts = hex.split(QLatin1Char(' '));
    for (const QString &part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        // A part above FF keeps its low byte: "1A3" is stored as A3. A part that cannot be parsed
        // still adds a 0, so the later bytes keep their positions.
        bytes->append(char(ok ? value & 0xFF : 0));
    }
    // Each byte is shown as the character of the same value, so the result carries the codes and
    // is not the readable label.
    return QString::fromLatin1(*bytes);
}

// Finds the first row whose label the text begins with, comparing case-sensitively; what follows
// the label is not looked at. Table order therefore decides between labels that share a beginning:
// "濕度 ％R.H." has to stand before "濕度", or the shorter row would answer for both. The pointer leads
// into m_cjkCodes and holds only until the table is filled again.
const cjkCodeStruct *CMainApp::FindCjkCode(const QString &text) const
{
    for (const cjkCodeStruct &row : m_cjkCodes) {
        if (text.startsWith(row.label))
            return &row;
    }
    return nullptr;
}

// Stricter than FindCjkCode: after the label the text may only end, or go on with a single ":",
// except in the two rows that take a value. Thus "序列號:" finds row 4, while "序列號 5" finds nothing.
// The two constants are zero-based, so inserting or removing a row before row 61 in either table
// means adjusting them.
const cjkCodeStruct *CMainApp::FindCjkLabel(const QString &text, QString *value) const
{
    // Rows 28 and 61: the summary title before its creation time, "Description:"
    // before the description.
    constexpr int kSummaryTitle = 27, kDescription = 60;
    // Emptied first, so that a match without a value and a failed search both leave an empty
    // string.
    value->clear();
    for (int i = 0; i < int(m_cjkCodes.size()); ++i) {
        const cjkCodeStruct &row = m_cjkCodes.at(i);
        // A row that does not fit never ends the search, here or after the tests below; a later
        // row may still match the whole text.
        if (!text.startsWith(row.label))
            continue;
        // A view into text without a copy; it is used only inside this pass of the loop, and
        // toString makes the copy that outlives it.
        const QStringView rest = QStringView(text).mid(row.label.size());
        if (rest.isEmpty() || rest == u":")
            return &row;
        // Exactly one blank is taken as the separator, so "描述: Box 7" yields "Box 7" and further
        // leading blanks would stay in the value. The title with its creation time also begins
        // with the label of row 29, but row 28 is reached first.
        if ((i == kSummaryTitle || i == kDescription) && rest.startsWith(u' ')) {
            *value = rest.mid(1).toString();
            return &row;
        }
    }
    return nullptr;
}

// Copies the bytes of the matching label into *bytes and returns that label, not the whole text,
// so anything behind the label is left to the caller. Without a match the result is a null string
// and *bytes keeps its former contents; test the result before using them.
QString CMainApp::GetChineseCodes(const QString &text, QByteArray *bytes) const
{
    const cjkCodeStruct *row = FindCjkCode(text);
    if (!row)
        return QString();
    *bytes = row->codes;
    return row->label;
}

// The same prefix lookup, with the codes given as one run of hexadecimal digits: "序列號" gives
// "D0F2C1D0CC96". A text without a row gives a marker that cannot be mistaken for hexadecimal
// digits.
QString CMainApp::GetChineseStringCodes(const QString &text) const
{
    const cjkCodeStruct *row = FindCjkCode(text);
    if (!row)
        return QStringLiteral(">NoStr<");
    // toHex writes lower-case letters, hence toUpper. The run has no blanks, so Convert2gb18030
    // cannot read it back: it would see one oversized number and store a single 0 byte.
    return QString::fromLatin1(row->codes.toHex().toUpper());
}

// Length as of a C string: the bytes before the first 0, or all of them when there is none. 41 42
// 00 counts as 2, and an empty array as 0.
int CMainApp::GetChineseStringCodesLength(const QByteArray &bytes)
{
    const int nul = int(bytes.indexOf('\0'));
    return nul < 0 ? int(bytes.size()) : nul;
}

QString CMainApp::Convert2AsciiCode(const QString &text)
{
    return AppHelpers::Convert2AsciiCode(text);
}

// Writes each UTF-16 unit as two hexadecimal digits and a blank, then lets Convert2gb18030 turn
// that into bytes. "AB" returns "41 42 " and stores 41 42 00, which GetChineseStringCodesLength
// measures as 2. An empty text stores no bytes at all, not even the closing 0.
QString CMainApp::Convert2AsciiCodeByte(const QString &text, QByteArray *bytes)
{
    QString hex;
    for (const QChar c : text) {
        // A character above U+00FF becomes 0. Its full code would print more than two digits, and
        // Convert2gb18030 would then keep the low byte as if it were a different character. Such a
        // 0 also ends the length that GetChineseStringCodesLength counts.
        const uint code = c.unicode() <= 0xFF ? c.unicode() : 0;
        hex += QStringLiteral("%1 ").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    }
    // The trailing blank leaves one empty part, that is one more 0 byte.
    Convert2gb18030(hex, bytes);
    return hex;
}

QString CMainApp::ConvertCode2Ascii(const QString &hex)
{
    return AppHelpers::ConvertCode2Ascii(hex);
}
