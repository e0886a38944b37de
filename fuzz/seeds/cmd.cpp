// Writes the command-file answers of the driver and window tests as fuzzing
// seeds, each for every family choice of the target's first byte.
#include "seeds/seedwriter.h"

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    const QByteArray answers[] = {
        "+21.50\\260C\t25/03/25 13:07:45",
        "-3.25C  \t25/03/25 13:07:45 x\r\n",
        "+30.00\\260F\t25/03/25 13:07:45",
        "+5.00C\t",
        "+21.37\xc2\xb0" "260C52.4%\t09/03/25 18:05:07\r\n",
        "+21.50\xc2\xb0" "260C45.5%\t09/03/25 13:05:07 and more",
        "+21.00\xc2\xb0" "260C45.0%\t16/06/25 09:30:00",
        ".2000\r\n",
        "old answer and more",
    };
    for (const QByteArray &answer : answers)
        for (char choice : {0, 1, 2, 4, 5, 6})
            seeds.Add("answer", QByteArray(1, choice) + answer);
    return seeds.Done();
}
