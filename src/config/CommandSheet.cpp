/*
 * Builds the SMS command sheet from a configuration image: the fixed control commands come first,
 * then the rows of kConfigRows, each expanded by its Naming into one or many rows. SheetBuilder
 * walks the table and turns each run into comments and byte ranges. It asks configCommand to
 * encode each range as a "*P" SMS, using the image's 5120 configuration bytes. The builder holds
 * only a view of those bytes, so the image must outlive it; commandSheet keeps both alive for the
 * whole call. sheetText flattens the finished rows into tab-separated lines.
 */
#include "config/CommandSheet.h"

#include "config/ConfigImage.h"
#include "config/ControlCommands.h"

#include <array>
#include <span>

namespace kavdex {
namespace {

// Address letters are base 26 and there are three of them, so offsets 0..17575 can be written; the
// 5120 configuration bytes fit.
constexpr int kAlphabet = 26;
// The check letter is the letter sum modulo 16, so it is always one of 'A'..'P'.
constexpr int kCheckLetters = 16;

// How the rows of one run of the table are named and placed.
enum class Naming {
    Plain,         // one row, the comment as it stands; a heading when it has no length
    Numbered,      // comment + 1..count, offsets step apart
    InputTexts,    // comment + the name of each input, from the input firstName on
    AlarmPhones,   // the phone rows with their alarm-section comments, from the base offset
    ReturnPhones,  // the same rows with their return-section comments
    Outputs,       // comment + 1..the family's output count
};

// One line of kConfigRows. offset and length give the first byte range. Where the naming repeats,
// count rows are made, each one step bytes after the one before. comment is null only in the phone
// runs, whose branch takes its comments from kPhoneRows instead.
struct RowRun {
    const char16_t *comment;
    int offset = 0;
    int length = 0;
    Naming naming = Naming::Plain;
    int count = 1;
    int step = 0;
    int firstName = 0;
};

// The sixteen-input names of the text blocks; the private return texts start at the second.
constexpr std::array<const char16_t *, 10> kInputNames{
    u"\"TEST\"", u"\"Sieć 220V\"", u"\"Akumulator\"", u"\"Sabotaż\"", u"1", u"2", u"3", u"4", u"5", u"6",
};

// Offsets count from the run's base, so one table serves both the alarm block at 572 and the
// return block at 812. A combined row reuses its first single row's offset with three times the
// length: offset 0 and length 45 cover bytes 0..44.
struct PhoneRow {
    const char16_t *alarmComment;
    const char16_t *returnComment;
    int offsetFromBase;
    int length;
};

// Three single numbers, then the three together, for each group of three inputs. The alarm
// section's comments keep the quotes they have always had.
constexpr std::array<PhoneRow, 21> kPhoneRows{{
    {u"Numer telefonu \"TEST\"", u"Numer telefonu \"TEST\"", 0, 15},
    {u"Numer telefonu \"Sieć 220V\"", u"Numer telefonu \"Sieć 220V\"", 15, 15},
    {u"Numer telefonu \"Akumulator\"", u"Numer telefonu \"Akumulator\"", 30, 15},
    {u"Nr tel \"TEST\"+\"Sieć 220V\"+\"Akumulator\"", u"Nr tel \"TEST\"+\"Sieć 220V\"+\"Akumulator\"", 0, 45},
    {u"Numer telefonu \"Sabotaż\"", u"Numer telefonu \"Sabotaż\"", 45, 15},
    {u"Numer telefonu \"Wejście 1\"", u"Numer telefonu \"Wejście 1\"", 60, 15},
    {u"Numer telefonu \"Wejście 2\"", u"Numer telefonu \"Wejście 2\"", 75, 15},
    {u"Nr tel \"Sabotaż\"+\"Wejście 1+\"Wejście 2\"", u"Nr tel \"Sabotaż\"+\"Wejście 1\"+\"Wejście 2\"", 45, 45},
    {u"Numer telefonu \"Wejście 3\"", u"Numer telefonu \"Wejście 3\"", 90, 15},
    {u"Numer telefonu \"Wejście 4\"", u"Numer telefonu \"Wejście 4\"", 105, 15},
    {u"Numer telefonu \"Wejście 5\"", u"Numer telefonu \"Wejście 5\"", 120, 15},
    {u"Nr tel \"Wejście 3+\"Wejście 4\"+\"Wejście 5\"", u"Nr tel \"Wejście 3\"+\"Wejście 4\"+\"Wejście 5\"", 90, 45},
    {u"Numer telefonu \"Wejście 6\"", u"Numer telefonu \"Wejście 6\"", 135, 15},
    {u"Numer telefonu \"Expander1\"", u"Numer telefonu \"Expander1\"", 150, 15},
    {u"Numer telefonu \"Expander2\"", u"Numer telefonu \"Expander2\"", 165, 15},
    {u"Numer telefonu \"Expander3\"", u"Numer telefonu \"Expander3\"", 180, 15},
    {u"Nr tel \"Expander1\"+\"Expander2\"+\"Expander3\"", u"Nr tel \"Expander1\"+\"Expander2\"+\"Expander3\"", 150, 45},
    {u"Numer telefonu \"Expander4\"", u"Numer telefonu \"Expander4\"", 195, 15},
    {u"Numer telefonu \"Expander5\"", u"Numer telefonu \"Expander5\"", 210, 15},
    {u"Numer telefonu \"Expander6\"", u"Numer telefonu \"Expander6\"", 225, 15},
    {u"Nr tel \"Expander4+\"Expander5\"+\"Expander6\"", u"Nr tel \"Expander4\"+\"Expander5\"+\"Expander6\"", 195, 45},
}};

using enum Naming;

// The configuration rows in the order the sheet shows them.
constexpr std::array kConfigRows{
    RowRun{u"[ GRUPA: WEJŚCIA ]"},
    RowRun{u"Temperatura{2/3} H", 4779, 2},
    RowRun{u"Temperatura{2/3} L", 4777, 2},
    RowRun{u"Temperatura{4/5} H", 4783, 2},
    RowRun{u"Temperatura{4/5} L", 4781, 2},
    RowRun{u"Wejścia NC/NO", 426, 2},
    RowRun{u"Czasy wejść", 1157, 9},
    RowRun{u"Czy wejście jest resetem", 428, 9},
    RowRun{u"[ GRUPA: PARAMETRY SYSTEMU ]"},
    RowRun{u"Hasło do modułu - OPCJA ZABLOKOWANA"},
    RowRun{u"[ ! ] Telefon uprawniony ", 1097, 15, Numbered, 4, 15},
    RowRun{u"Licznik naruszeń", 159, 1},
    RowRun{u"Reset licznika naruszeń", 160, 1},
    RowRun{u" Okres testu", 155, 2},
    RowRun{u"[P1] Tryb ekonomiczny", 152, 1},
    RowRun{u"Liczba prób SMS/CLIP", 158, 1},
    RowRun{u"Długość CLIP", 157, 1},
    RowRun{u"Numer obiektu", 35, 4},
    RowRun{u"[P1] Aktywuj centralkę", 152, 1},
    RowRun{u"[P1] Tryb DGG16Z", 152, 1},
    RowRun{u"[P3] Wylacz DGG16Z dla SMSow", 154, 1},
    RowRun{u"[P1] Odpowiadaj testem na CLIP", 152, 1},
    RowRun{u"[P2][ ! ] Akceptuj SMSy sterujące", 153, 1},
    RowRun{u"[P2] Wlaczenie testu okresowego", 153, 1},
    RowRun{u"Poziom zasięgu GSM", 164, 1},
    RowRun{u"Telefon dodatkowy ", 3973, 10, Numbered, 56, 10},
    RowRun{u"[ ZAKŁADKA: SMS/CLIP (BAZA) ]"},
    RowRun{u"FORWARD PHONE (do przekazywania SMSów)", 4786, 15},
    RowRun{u"Akcje na alarm", 444, 60},
    RowRun{u"Akcje na alarm (bez EXPANDERA)", 444, 36},
    RowRun{u"Akcje na powrót", 508, 60},
    RowRun{u"Akcje na powrót (bez EXPANDERA)", 508, 36},
    RowRun{u"Tekst alarmu dla wejścia ", 1173, 20, InputTexts, 10, 20},
    RowRun{u"Tekst powrotu dla wejścia ", 1493, 20, InputTexts, 10, 20},
    RowRun{u"TELEFONY NA ALARM"},
    RowRun{nullptr, 572, 0, AlarmPhones},
    RowRun{u"TELEFONY NA POWROT"},
    RowRun{nullptr, 812, 0, ReturnPhones},
    RowRun{u"[ ZAKŁADKA: SMS/CLIP (PRYWATNE) ]"},
    RowRun{u"Akcje na alarm", 444, 60},
    RowRun{u"Akcje na alarm (bez EXPANDERA)", 444, 36},
    RowRun{u"Akcje na return (powrót)", 508, 60},
    RowRun{u"Akcje na return (powrót) (bez EXPANDERA)", 508, 36},
    RowRun{u"Prefiks SMSów alarmowych", 1813, 20},
    RowRun{u"Prefiks SMSów powrotnych", 1833, 20},
    RowRun{u"Tekst alarmu dla wejścia ", 1893, 50, InputTexts, 10, 64},
    RowRun{u"Tekst powrotu dla wejścia ", 2981, 50, InputTexts, 9, 64, 1},
    RowRun{u"Telefon prywatny nr ", 1052, 15, Numbered, 3, 15},
    RowRun{u"[ ZAKŁADKA: GPRS/DTMF ]"},
    RowRun{u"[P1] Pracuj w trybie GPRS", 152, 1},
    RowRun{u"Wysyłaj w GPRS do skutku (nie używaj toru zapasowego SMS)", 4801, 1},
    RowRun{u"Adres IP serwera", 180, 20},
    RowRun{u"Port serwera", 280, 5},
    RowRun{u"[P3] Używaj zapasowego serwera GPRS", 154, 1},
    RowRun{u"Adres IP serwera zapasowego", 230, 20},
    RowRun{u"Port serwera zapasowego", 285, 5},
    RowRun{u"Czas odswieżania", 380, 1},
    RowRun{u"APN", 290, 50},
    RowRun{u"APN - użytkownik", 340, 20},
    RowRun{u"APN - haslo", 360, 20},
    RowRun{u"Numer telefonu bazy odbierający SMSy zapasowe z Contact-ID", 3942, 15},
    RowRun{u"[P3] Format SMSa zapasowego DTMF", 154, 1},
    RowRun{u"[ ZAKŁADKA: CENTRALKA ]"},
    RowRun{u"Wejście 1 blokuje", 176, 2},
    RowRun{u"Opóźnienie zadziałania wejścia zwłocznego (WE2)", 173, 1},
    RowRun{u"Czas uzbrajania alarmu", 174, 1},
    RowRun{u"Sygnalizator", 178, 2},
    RowRun{u"Czas sygnału", 175, 1},
    RowRun{u"[P1] Sygnalizuj uzbrojenie/rozbrojenie", 152, 1},
    RowRun{u"Tryb pracy dla wyjścia ", 401, 1, Outputs, 0, 1},
    RowRun{u"Wyzwalacz wyjścia ", 418, 1, Outputs, 0, 1},
    RowRun{u"Czas MONO [sek.] dla wyjścia ", 410, 1, Outputs, 0, 1},
    RowRun{u"Harmonogramy (pozycje 1-9)", 4802, 72},
    RowRun{u"Harmonogramy (pozycje 10-18)", 4874, 72},
    RowRun{u"Harmonogramy (pozycje 19-27)", 4946, 72},
};

// The outputs a family's sheet sets: FENDRIK has two.
int outputCount(EditorFamily family)
{
    // Every other family gets five; the Outputs runs make this many rows.
    return family == EditorFamily::Fendrik ? 2 : 5;
}

// The table's literals are UTF-16, so the Polish letters pass into QString as they stand.
QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

// Collects SheetRow values in call order: add and addFixed append, and take hands the whole list
// over at the end.
class SheetBuilder {
public:
    SheetBuilder(QByteArrayView config, EditorFamily family) : config_(config), family_(family) {}

    void add(const RowRun &run)
    {
        switch (run.naming) {
        case Plain:
            // A zero length marks a heading: the command stays empty, so SheetRow::isHeading is
            // true for it.
            if (run.length == 0)
                rows_.push_back({text(run.comment), {}});
            else
                addRow(text(run.comment), run.offset, run.length);
            break;
        case Numbered:
            addNumbered(run, run.count);
            break;
        case Outputs:
            // Same layout as Numbered, but the count comes from the family. "Tryb pracy dla
            // wyjścia " at 401 with step 1 gives offsets 401 and 402 for FENDRIK, and 401..405
            // otherwise.
            addNumbered(run, outputCount(family_));
            break;
        case InputTexts:
            // Row i takes input name firstName + i. The private return texts start at 1 and run 9
            // rows, so every index stays within 0..9 of kInputNames. The base alarm texts land at
            // 1173, 1193 and so on up to 1353.
            for (int i = 0; i < run.count; ++i)
                addRow(text(run.comment) + text(kInputNames.at(static_cast<size_t>(run.firstName + i))),
                       run.offset + i * run.step, run.length);
            break;
        case AlarmPhones:
        case ReturnPhones:
            // Each phone row lands at the run's base plus its own offset; the two namings differ
            // only in which comment they pick.
            for (const PhoneRow &phone : kPhoneRows)
                addRow(text(run.naming == AlarmPhones ? phone.alarmComment : phone.returnComment),
                       run.offset + phone.offsetFromBase, phone.length);
            break;
        }
    }

    // Moves the rows out, so call it once, after the last add.
    [[nodiscard]] std::vector<SheetRow> take() { return std::move(rows_); }
    void addFixed(const ControlCommand &command)
    {
        // A null command becomes an empty string, which makes the row a heading.
        rows_.push_back(
            {text(command.comment), command.command != nullptr ? QString::fromLatin1(command.command) : QString()});
    }

private:
    void addNumbered(const RowRun &run, int count)
    {
        // Rows are numbered from 1: "[ ! ] Telefon uprawniony " with count 4 and step 15 gives
        // ...1 at 1097 through ...4 at 1142.
        for (int n = 0; n < count; ++n)
            addRow(text(run.comment) + QString::number(n + 1), run.offset + n * run.step, run.length);
    }
    // Every data row is encoded from the image's bytes as they are when the sheet is built.
    void addRow(const QString &comment, int offset, int length)
    {
        rows_.push_back({comment, configCommand(config_, offset, length)});
    }

    QByteArrayView config_;
    EditorFamily family_;
    std::vector<SheetRow> rows_;
};

}  // namespace

// Example: offset 152 with one zero byte gives the body "AFW" + "AA".
QString configCommand(QByteArrayView config, int offset, int length)
{
    QString body;
    // Body only: three address letters and two per byte. The "*P" prefix and the check letter are
    // added on return, making 3 more.
    body.reserve(3 + 2 * length);
    // Most significant letter first: 152 gives the digits 0, 5 and 22, that is "AFW".
    for (const int divisor : {kAlphabet * kAlphabet, kAlphabet, 1})
        body.append(QLatin1Char(static_cast<char>('A' + (offset / divisor) % kAlphabet)));
    // Each byte becomes two letters, high nibble then low, each in 'A'..'P': 0x3C gives "DM".
    for (const char byte : config.sliced(offset, length)) {
        const auto value = static_cast<quint8>(byte);
        body.append(QLatin1Char(static_cast<char>('A' + value / 16)));
        body.append(QLatin1Char(static_cast<char>('A' + value % 16)));
    }
    int sum = 0;
    // The sum covers the address and data letters only, not "*P": "AFWAA" sums to 352, and 352 %
    // 16 = 0, so the command is "*PAAFWAA".
    for (const QChar letter : std::as_const(body))
        sum += letter.unicode();
    return QStringLiteral("*P") + QLatin1Char(static_cast<char>('A' + sum % kCheckLetters)) + body;
}

std::vector<SheetRow> commandSheet(const ConfigImage &image, EditorFamily family)
{
    // The builder views image.config(), which stays valid while image lives through this call.
    SheetBuilder builder(image.config(), family);
    // Fixed commands go first, so they open the sheet ahead of the configuration rows.
    for (const ControlCommand &command : fixedControlCommands())
        builder.addFixed(command);
    for (const RowRun &run : kConfigRows)
        builder.add(run);
    return builder.take();
}

QString sheetText(const std::vector<SheetRow> &rows)
{
    QString out;
    for (const SheetRow &row : rows)
        out += row.comment + QLatin1Char('\t') + row.command + QLatin1Char('\n');
    return out;
}

}  // namespace kavdex
