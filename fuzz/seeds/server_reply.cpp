// Seeds of the server_reply target: the replies of the server-link tests under
// their request kinds (first byte: see the target).
#include "seeds/seedwriter.h"

namespace {

// Request indexes of the target: 0 update information, 1 certificate record,
// 2 and 3 certificate updates, 4 calibration file, 5 to 7 firmware lists.
QByteArray Reply(int index, const QByteArray &text, bool failed = false, bool manual = false)
{
    // The index fills the low three bits and must stay within 0 to 7, or it would run into the
    // flags. A failed, manual request 0 gives 8 + 16 = 24.
    return QByteArray(1, char(index | (failed ? 8 : 0) | (manual ? 16 : 0))).append(text);
}

}  // namespace

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    seeds.Add("newer version", Reply(0, "Ver=9.9.9\nVexloManager_9_9_9.exe+=\n"));
    seeds.Add("same version, manual", Reply(0, "Ver=1.26.14\nVexloManager.exe\n", false, true));
    seeds.Add("no version line", Reply(0, "<html>proxy</html>\n\n", false, true));
    seeds.Add("update check failed", Reply(0, "", true, true));
    seeds.Add("certificate record",
              Reply(1, "Desc=Freezer 2 %&% CalDate=12-03-2025 %&% CalDue=12-03-2026 %&% Serial=AB12"));
    // Has only two of the four fields, so a record without CalDue and Serial is covered as well.
    seeds.Add("certificate record, same text", Reply(1, "Desc=Cold room %&% CalDate=01-01-2025"));
    seeds.Add("certificate update", Reply(2, "OK"));
    seeds.Add("certificate date update", Reply(3, "OK"));
    seeds.Add("calibration file",
              Reply(4, "[Calibration]\nsensorId=CAL7\nT0=0.10\nT1=-0.05\n"));
    seeds.Add("calibration file, quoted", Reply(4, "sensorId=\"CAL7\"\nT0=0.1\n"));
    seeds.Add("calibration file of another sensor", Reply(4, "sensorId=OTHER\n"));
    seeds.Add("calibration file not found", Reply(4, "Not Found"));
    seeds.Add("calibration file failed", Reply(4, "", true));
    const QByteArray image(64, char(0xFF));
    // The zero byte between name and image is appended as a char, because a QByteArray made from a
    // plain literal stops at the first zero. The three lists end the name differently: with CR LF,
    // with nothing and with LF.
    seeds.Add("q4Lcd list", Reply(7, QByteArray("q4Lcd_5_02a.vxf\r\n").append('\0').append(image)));
    seeds.Add("q4LcdMu list", Reply(6, QByteArray("q4LcdMu_2_01b.vxf").append('\0').append(image)));
    seeds.Add("q4Mu list", Reply(5, QByteArray("q4Mu_5_03c.vxf\n").append('\0').append(image)));
    // Holds a name with a parent folder in it, and neither a zero byte nor an image.
    seeds.Add("list with a path", Reply(7, "../q4Lcd_5_02a.vxf"));
    seeds.Add("list failed", Reply(5, "", true));
    return seeds.Done();
}
