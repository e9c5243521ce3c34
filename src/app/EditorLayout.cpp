/*
 * Holds the constant page layouts: cell, column and section tables for each page, gathered into
 * one page list per device family, plus the input masks of the schedule fields. The helpers below
 * build LayoutCell values so each table reads as one visual row per source line, with BR ending a
 * grid row. The input columns, output columns, security cells and schedule section are shared by
 * several pages or families, and every family's list ends with the same service and diagnostics
 * pages. editorLayout picks a family's list, and inputMaskOf maps an objectName to its mask.
 */
#include "app/EditorLayout.h"

#include <array>

namespace kavdex {

namespace {

// A fixed caption cell; the optional name gives the label an objectName, and span is the number of
// grid columns it takes.
constexpr LayoutCell L(const char16_t *caption, const char *name = nullptr, int span = 1)
{
    return {CellType::Caption, name, caption, span};
}
// A model control; the caption, when given, is its design caption, and nullptr leaves the cell
// without one.
constexpr LayoutCell C(const char *name, const char16_t *caption = nullptr, int span = 1)
{
    return {CellType::Control, name, caption, span};
}
// A window button; unlike the control helper, its caption has no default and must be given.
constexpr LayoutCell B(const char *name, const char16_t *caption, int span = 1)
{
    return {CellType::Button, name, caption, span};
}
// A window edit field that the model does not hold; its text is the initial text, and it always
// takes one grid column.
constexpr LayoutCell E(const char *name, const char16_t *text)
{
    return {CellType::Edit, name, text, 1};
}
// Only the type is set; name, caption and span keep their defaults (nullptr, nullptr, 1).
constexpr LayoutCell BR{CellType::NewRow};
// The layout tables keep one visual row of cells per source line.
// clang-format off

// The input table of the base page; the family-3 page shows its first nine rows.
constexpr std::array kInputColumns{
    LayoutColumn{u"Wejścia", "LabelInputs", "InputName"},
    LayoutColumn{u"NO", nullptr, "InputNO", 0, "setNO", u"NO"},
    LayoutColumn{u"NC", nullptr, "InputNC", 0, "setNC", u"NC"},
    LayoutColumn{u"Czas wejścia", "LabelInputTime", "InputDeaf", 0, nullptr, nullptr, 2},
    LayoutColumn{nullptr, nullptr, "InputDeafUnit"},
    LayoutColumn{u"Reset", nullptr, "InputReset", 0, "setReset", u"Zmień"},
    LayoutColumn{u"Status", nullptr, "InputStatus", 0, "setStatus", u"Zmień"},
    LayoutColumn{u"Nr telefonu", "LabelPhoneNumber", "AlarmPhone", 0, "clearAlarmPhone", u"Wyczyść"},
    LayoutColumn{u"Alarm", nullptr, "AlarmAction", 1, "setAlarm", u"Zmień"},
    LayoutColumn{u"Treść SMS", "LabelSmsText", "AlarmText", 0, "Image17", u"Wyczyść"},
    LayoutColumn{u"Nr telefonu", "LabelPhoneNumber2", "ReturnPhone", 0, "clearReturnPhone", u"Wyczyść"},
    LayoutColumn{u"Powrót", "LabelReturn", "ReturnAction", 1, "setReturn", u"Zmień"},
    LayoutColumn{u"Treść SMS", "LabelSmsText2", "ReturnText", 0, "Image18", u"Wyczyść"},
};

// Four window buttons in a single grid row, since no BR separates them.
constexpr std::array kPhoneCopyCells{
    B("AlaramPhoneRepeat", u"Telefon alarmu wejścia 1 → wszystkie"),
    B("AlarmPhoneCopy", u"Telefon alarmu 1 → powrót 2"),
    B("Image3", u"Telefon powrotu 2 → alarm 1"),
    B("Image2", u"Telefon powrotu 2 → wszystkie"),
};

// The input table takes array rows 1 to 15 (firstRow, lastRow) and has no cells of its own; the
// phone-copy buttons follow as a frameless form, since both titles are nullptr.
constexpr std::array kBazaSections{
    LayoutSection{"InputTable", nullptr, SectionKind::Table, {}, kInputColumns, 1, 15},
    LayoutSection{"PhoneCopy", nullptr, SectionKind::Form, kPhoneCopyCells},
};

// Three caption and control pairs with no BR, so all six cells share one grid row.
constexpr std::array kPrivPhoneCells{
    L(u"Telefon prywatny 1:"), C("PrivPhone_1"), L(u"Telefon prywatny 2:"), C("PrivPhone_2"),
    L(u"Telefon prywatny 3:"), C("PrivPhone_3"),
};

// AlarmAction and ReturnAction use slots 2 to 4 here, one column per private phone, while the base
// table uses slot 1 of the same controls. InputName also leads the base and description tables;
// its first widget built answers to the name.
constexpr std::array kPrivColumns{
    LayoutColumn{u"Wejścia", nullptr, "InputName"},
    LayoutColumn{u"Alarm P1", nullptr, "AlarmAction", 2, "Image9", u"Przełącz"},
    LayoutColumn{u"Alarm P2", nullptr, "AlarmAction", 3, "Image10", u"Przełącz"},
    LayoutColumn{u"Alarm P3", nullptr, "AlarmAction", 4, "Image11", u"Przełącz"},
    LayoutColumn{u"Treść SMS alarmu", nullptr, "AlarmPrivText", 0, "Image20", u"Wyczyść"},
    LayoutColumn{u"Powrót P1", nullptr, "ReturnAction", 2, "Image12", u"Przełącz"},
    LayoutColumn{u"Powrót P2", nullptr, "ReturnAction", 3, "Image13", u"Przełącz"},
    LayoutColumn{u"Powrót P3", nullptr, "ReturnAction", 4, "Image14", u"Przełącz"},
    LayoutColumn{u"Treść SMS powrotu", nullptr, "ReturnPrivText", 0, "Image21", u"Wyczyść"},
};

// The private-phone form has a title; the table below has none, so it is frameless, and it covers
// rows 1 to 15.
constexpr std::array kPrywatneSections{
    LayoutSection{"PrivPhones", u"Telefony prywatne", SectionKind::Form, kPrivPhoneCells},
    LayoutSection{"PrivTable", nullptr, SectionKind::Table, {}, kPrivColumns, 1, 15},
};

// PasswordLabel is a model control with a design caption rather than a fixed caption, so the model
// holds its state; the same goes for ServerLabel, ForwardPhoneLabel and SecurityPhoneLabel
// elsewhere.
constexpr std::array kObjectCells{
    L(u"PIN:"), C("fPIN"), BR,
    C("PasswordLabel", u"Hasło urządzenia:"), C("fPASSWORD"), BR,
    L(u"Numer obiektu:"), C("fOBJECT"), BR,
    L(u"Nazwa / adres obiektu:"), C("fOBJECT_NAME"),
};

constexpr std::array kReportCells{
    C("cbTestPeriod"), C("fTEST_PERIOD"), C("PanelTestPeriod"), BR,
    L(u"Długość CLIP:"), C("fCLIP_TIME"), BR,
    L(u"Liczba prób SMS/CLIP:"), C("fRETRY_CNT"), BR,
    L(u"Limit licznika naruszeń:"), C("fEVENT_CNT"), BR,
    L(u"Kasowanie licznika po [min]:"), C("fEVENT_CNT_RESET"), BR,
    L(u"Tryb ekonomiczny:"), C("fECONO_MODE"),
};

// The heading and the button take two columns each, matching the two phone fields per row.
// kQebSections uses this table as well.
constexpr std::array kSecurityCells{
    C("SecurityPhoneLabel", u"Numery uprawnione (sterujące):", 2), BR,
    C("fSecurityPhone1"), C("fSecurityPhone2"), BR,
    C("fSecurityPhone3"), C("fSecurityPhone4"), BR,
    B("ButtonAddPhones", u"Dodatkowe numery sterujace", 2),
};

constexpr std::array kPowerCells{
    L(u"Akumulator rozładowany [V]:"), C("fACCU_MIN"), BR,
    L(u"Akumulator naładowany [V]:"), C("fACCU_MAX"), BR,
    L(u"Próg obecności AC [V]:"), C("fAC_LEVEL"), BR,
    L(u"Alarm zasięgu GSM:"), C("RangeAlarmSlide"), C("rangeAlarm"),
};

// Each row fills four grid columns: an enable checkbox of span 3 plus its value field, a sensor
// checkbox of span 4, or two caption and field pairs.
constexpr std::array kAnalogCells{
    C("fANALOG_INPUT_3_ENABLE", u"Wejście 3(A) analogowe, alarm przy [V]:", 3), C("fAnalog_Input_3"), BR,
    C("fANALOG_INPUT_4_ENABLE", u"Wejście 4(A) analogowe, alarm przy [V]:", 3), C("fAnalog_Input_4"), BR,
    C("CheckBoxCzujka2", u"Czujnik temperatury na wejściu 2(Z)", 4), BR,
    L(u"Próg dolny [°C]:"), C("EditCzujka2LevelL"), L(u"Próg górny [°C]:"), C("EditCzujka2LevelH"), BR,
    C("CheckBoxCzujka5", u"Czujnik temperatury na wejściu 5", 4), BR,
    L(u"Próg dolny [°C]:"), C("EditCzujka5LevelL"), L(u"Próg górny [°C]:"), C("EditCzujka5LevelH"),
};

constexpr std::array kOptionCells{
    C("fTEST_ON_CLIP", u"Odpowiadaj na CLIP raportem testu/statusu"), BR,
    C("fENABLE_CONTROL_SMS", u"Akceptuj SMSy sterujące"), BR,
    C("fENABLE_ANY_PHONE", u"Każdy numer może sterować (lista uprawnionych pominięta)"), BR,
    C("fEVENT_CNT_RESET_ON_CLIP", u"Kasuj licznik naruszeń CLIPem"), BR,
    C("fLEDS_OFF", u"Wyłącz diody LED"), BR,
    C("fGSM_OFF", u"Tryb uśpienia GSM"), BR,
    C("cbVerify", u"Weryfikuj transmisję"), BR,
    C("cbSlow", u"Wolna transmisja"),
};

// The first three groups keep pageColumn 0 and the last three set pageColumn 1, so the page shows
// two columns of groups. The values 1 and 0 given for firstRow and lastRow are just the defaults,
// written out only to reach the pageColumn position.
constexpr std::array kParametrySections{
    LayoutSection{"ObjectGroup", u"Obiekt", SectionKind::Form, kObjectCells},
    LayoutSection{"ReportGroup", u"Test i zgłoszenia", SectionKind::Form, kReportCells},
    LayoutSection{"SecurityGroup", u"Numery uprawnione", SectionKind::Form, kSecurityCells},
    LayoutSection{"PowerGroup", u"Zasilanie i zasięg GSM", SectionKind::Form, kPowerCells, {}, 1, 0, 1},
    LayoutSection{"AnalogGroup", u"Wejścia analogowe i czujniki", SectionKind::Form, kAnalogCells, {}, 1, 0, 1},
    LayoutSection{"OptionsGroup", u"Opcje", SectionKind::Form, kOptionCells, {}, 1, 0, 1},
};

// The rows line up on four grid columns: the GPRS, backup-server and send-until-done checkboxes
// each take 4, matching the server row's label, field, port caption and port field.
constexpr std::array kGprsCells{
    C("fUSE_GPRS", u"Pracuj w trybie GPRS", 4), BR,
    C("ServerLabel", u"Serwer GPRS:"), C("fSERVER"), L(u"Port:"), C("fPORT"), BR,
    L(u"Serwer zapasowy:"), C("fSERVER2"), L(u"Port:"), C("fPORT2"), BR,
    C("fUSE_BACKUP_SERVER", u"Używaj serwera zapasowego", 4), BR,
    L(u"APN:"), C("fAPN"), BR,
    L(u"Użytkownik APN:"), C("fAPN_USER"), BR,
    L(u"Hasło APN:"), C("fAPN_PASS"), BR,
    L(u"Odświeżanie GPRS (ping):"), C("fPING_TIME"), BR,
    C("cbGprs4Ever", u"Wysyłaj przez GPRS aż do skutku, bez SMS", 4), BR,
    L(u"Numer obiektu:"), C("fGPRS_OBJECT"),
};

constexpr std::array kReportModeCells{
    C("fORVEL", u"Tryb własny"), C("fDGG16Z", u"Tryb DGG16Z"), BR,
    C("fDGG16Z_SMS_OFF", u"Wyłącz tryb DGG16Z dla SMS", 2), BR,
    L(u"Podsystem DGG16Z:"), C("fSUBSYSTEM_UPDOWN"), BR,
    L(u"Numer systemu odbiornika:"), C("fVSYSTEM_UpDown"),
};

// The format combo and the station phone span 3, so each row fills four grid columns, like the
// caption-plus-three-radios row.
constexpr std::array kDtmfCells{
    L(u"Format DTMF:"), C("CbDtmfType", nullptr, 3), BR,
    L(u"Telefon stacji (SMS zapasowy):"), C("EditDtmfPhone", nullptr, 3), BR,
    L(u"Format SMS zapasowego:"), C("rbSmsVolk", u"VOLK"), C("rbSmsStam", u"STAM"), C("rbSmsDyskam", u"DYSKAM"), BR,
    L(u"Opóźnienie potwierdzenia:"), C("EditAckDelay"), BR,
    L(u"Opóźnienie kiss-off:"), C("EditKissOffDelay"),
};

constexpr std::array kForwardCells{
    C("ForwardPhoneLabel", u"Przekazuj SMSy na numer:"), C("EditForwardPhone"),
};

constexpr std::array kGprsSections{
    LayoutSection{"GprsGroup", u"GPRS", SectionKind::Form, kGprsCells},
    LayoutSection{"ReportModeGroup", u"Tryb raportowania", SectionKind::Form, kReportModeCells, {}, 1, 0, 1},
    LayoutSection{"DtmfGroup", u"DTMF", SectionKind::Form, kDtmfCells, {}, 1, 0, 1},
    LayoutSection{"ForwardGroup", u"Przekazywanie SMS", SectionKind::Form, kForwardCells, {}, 1, 0, 1},
};

// A frameless one-row form above the zone table, with the activation checkbox and centralkaButton,
// both model controls.
constexpr std::array kZoneSwitchCells{C("fUSE_ZONE", u"Aktywuj centralke"), C("centralkaButton")};

// These are the rows of the transposed section. InputZone and InputSiren each form one grid row,
// with array rows 1 to 15 side by side across it.
constexpr std::array kZoneRows{
    LayoutColumn{u"Strefa:", nullptr, "InputZone"},
    LayoutColumn{u"Syrena:", nullptr, "InputSiren"},
};

// The delay row spans 3+2+3+2+2+2 = 14 grid columns; after BR, the two checkboxes of 7 columns
// each fill the same 14.
constexpr std::array kZoneCells{
    L(u"Zwłoka wejścia 2(Z) [s]:", nullptr, 3), C("fZONE1_DELAY", nullptr, 2),
    L(u"Zwłoka uzbrojenia [s]:", nullptr, 3), C("fARM_DELAY", nullptr, 2),
    L(u"Czas syreny:", nullptr, 2), C("fBELL_TIME", nullptr, 2), BR,
    C("fARM_SIGNAL", u"Sygnalizuj uzbrojenie i rozbrojenie", 7),
    C("fARM_ON_CLIP", u"Uzbrajanie i rozbrajanie CLIPem", 7),
};

// The Parametr header spans this column and OutputParam. The Sterowanie header spans 7 columns,
// OutputWiegand through OutputZ2, which is why the six columns after it have no header.
constexpr std::array kOutputColumns{
    LayoutColumn{u"Wyjście", nullptr, "OutputLabel"},
    LayoutColumn{u"Tryb pracy", nullptr, "OutputMode"},
    LayoutColumn{u"Parametr", nullptr, "OutputParamLabel", 0, nullptr, nullptr, 2},
    LayoutColumn{nullptr, nullptr, "OutputParam"},
    LayoutColumn{u"Nazwa własna", nullptr, "OutputAlias"},
    LayoutColumn{u"Sterowanie", nullptr, "OutputWiegand", 0, nullptr, nullptr, 7},
    LayoutColumn{nullptr, nullptr, "OutputPilotA"},
    LayoutColumn{nullptr, nullptr, "OutputPilotB"},
    LayoutColumn{nullptr, nullptr, "OutputPilotC"},
    LayoutColumn{nullptr, nullptr, "OutputPilotD"},
    LayoutColumn{nullptr, nullptr, "OutputZ1"},
    LayoutColumn{nullptr, nullptr, "OutputZ2"},
};

constexpr std::array kOutputCells{
    B("Image28", u"Pomoc: nazwy własne wyjść", 3), BR,
    C("fWIEGANDA_ON", u"Czytnik tagów RFID Wiegand", 3), BR,
    C("fPILOT_ON", u"Piloty 433 MHz", 3),
};

// The output group is a Table that carries both cells and columns, for array rows 1 to 8. The zone
// group is the only Transposed section in any layout.
constexpr std::array kCentralkaSections{
    LayoutSection{"ZoneSwitch", nullptr, SectionKind::Form, kZoneSwitchCells},
    LayoutSection{"GroupZone", u"Centralka", SectionKind::Transposed, kZoneCells, kZoneRows, 1, 15},
    LayoutSection{"OutputGroup", u"Wyjścia", SectionKind::Table, kOutputCells, kOutputColumns, 1, 8},
};

// The description column sets chars to 72, so its fields are 72 characters wide instead of taking
// the width from their length limit.
constexpr std::array kDescriptionColumns{
    LayoutColumn{u"Wejścia", nullptr, "InputName"},
    LayoutColumn{u"Opis wejścia", nullptr, "InputDescription", 0, "Image22", u"Wyczyść opisy", 1, 72},
};

constexpr std::array kMemoCells{C("Opis"), BR, B("Image23", u"Wyczyść opis")};

constexpr std::array kOpisySections{
    LayoutSection{"DescriptionTable", nullptr, SectionKind::Table, {}, kDescriptionColumns, 1, 15},
    LayoutSection{"DescriptionMemo", u"Opis instalacji", SectionKind::Form, kMemoCells, {}, 1, 0, 1},
};

// The day header spans 10 columns: the seven SchDay slots, SchWeekly, SchDated and SchDate, which
// is why those nine columns have no header. SchDay uses slots 1 to 7, one for each weekday the
// header lists.
constexpr std::array kScheduleColumns{
    LayoutColumn{u"Nr", nullptr, "SchNumber"},
    LayoutColumn{u"Pn  Wt  Śr  Cz  Pt  So  Nd   -LUB-   DATA", nullptr, "SchDay", 1, nullptr, nullptr, 10},
    LayoutColumn{nullptr, nullptr, "SchDay", 2},
    LayoutColumn{nullptr, nullptr, "SchDay", 3},
    LayoutColumn{nullptr, nullptr, "SchDay", 4},
    LayoutColumn{nullptr, nullptr, "SchDay", 5},
    LayoutColumn{nullptr, nullptr, "SchDay", 6},
    LayoutColumn{nullptr, nullptr, "SchDay", 7},
    LayoutColumn{nullptr, nullptr, "SchWeekly"},
    LayoutColumn{nullptr, nullptr, "SchDated"},
    LayoutColumn{nullptr, nullptr, "SchDate"},
    LayoutColumn{u"Od", nullptr, "SchTime1"},
    LayoutColumn{u"Do", nullptr, "SchTime2"},
    LayoutColumn{nullptr, nullptr, "SchWholeDay"},
    LayoutColumn{u"Akcja", nullptr, "SchAction"},
};

// Button4kNumbers and Button56numbers are model controls (C), not window buttons, despite their
// names. The last cell is the only Logo cell; it is written out in full because no helper builds
// that type.
constexpr std::array kAddOnCells{
    B("Button5", u"Odczytaj/Zapisz liczniki wejsc Varno-5"), B("Button7", u"LUPO - test linii TIP-RING"),
    B("Button3", u"Opisy SMSów"), BR,
    C("Button4kNumbers", u"Numery uprawnione (4000)"), C("Button56numbers", u"Dodatkowe numery sterujące (56)"),
    LayoutCell{CellType::Logo, "Image1", u"KAVDEX"},
};

constexpr std::array kPhoneBaseCells{
    B("ButtonManagePhones", u"Zarządzaj numerami"),
};

// Shared by kAddOnsSections and kFendrikSections, covering array rows 1 to 27. Its title is a
// string rather than nullptr, so the section is not treated as frameless.
constexpr LayoutSection kScheduleSection{"SchGroup", u"", SectionKind::Table, {}, kScheduleColumns, 1, 27};

constexpr std::array kAddOnsSections{
    LayoutSection{"AddOnTools", u"Narzędzia", SectionKind::Form, kAddOnCells},
    LayoutSection{"PhoneBaseGroup", u"Firmware z 4000 numerów telefonów (subwersja 4)", SectionKind::Form,
                  kPhoneBaseCells},
    kScheduleSection,
};

// These controls also stand in kOutputCells and kAddOnCells, but here they have no design caption;
// each spans 3.
constexpr std::array kFendrikCells{
    L(u"PIN:"), C("fPIN"), BR,
    C("fWIEGANDA_ON", nullptr, 3), BR,
    C("fPILOT_ON", nullptr, 3), BR,
    C("Button4kNumbers", nullptr, 3), BR,
    C("Button56numbers", nullptr, 3),
};

// The output table here takes only array rows 1 and 2 of the shared output columns, and, unlike
// the standard output group, has no cells.
constexpr std::array kFendrikSections{
    LayoutSection{"FendrikGroup", u"Fendrik", SectionKind::Form, kFendrikCells},
    LayoutSection{"FendrikOutputs", u"Wyjścia", SectionKind::Table, {}, kOutputColumns, 1, 2},
    kScheduleSection,
};

// cbTestPeriod spans 2, so the second row fills four grid columns like the first row's four cells.
constexpr std::array kDarsoCells{
    L(u"PIN:"), C("fPIN"), L(u"Numer obiektu:"), C("fOBJECT"), BR,
    C("cbTestPeriod", nullptr, 2), C("fTEST_PERIOD"), C("PanelTestPeriod"),
};

// Reuses the base page's input columns as a frameless table.
constexpr std::array kDarsoSections{
    LayoutSection{"DarsoGroup", u"DARSO", SectionKind::Form, kDarsoCells},
    LayoutSection{"DarsoInputs", nullptr, SectionKind::Table, {}, kInputColumns, 1, 9},
};

constexpr std::array kQebCells{
    L(u"PIN:"), C("fPIN"), BR,
    C("PasswordLabel", u"Hasło urządzenia:"), C("fPASSWORD"), BR,
    C("ForwardPhoneLabel", u"Przekazuj SMSy na numer:"), C("EditForwardPhone"), BR,
    C("ServerLabel", u"Serwer GPRS:"), C("fSERVER"), BR,
    L(u"APN:"), C("fAPN"), BR,
    L(u"Użytkownik APN:"), C("fAPN_USER"), BR,
    L(u"Hasło APN:"), C("fAPN_PASS"),
};

constexpr std::array kQebNfcCells{
    L(u"NFC 1:"), C("fNFC1"), BR, L(u"NFC 2:"), C("fNFC2"), BR,
    L(u"NFC 3:"), C("fNFC3"), BR, L(u"NFC 4:"), C("fNFC4"),
};

constexpr std::array kQebOptionCells{
    L(u"Automatyczne uzbrajanie:"), C("rbAutoarm0", u"Wyłączone"), C("rbAutoarm1", u"Włączone"), BR,
    L(u"Typ akumulatora:"), C("rbBat0", u"Typ 0"), C("rbBat1", u"Typ 1"), BR,
    L(u"Wejście 4:"), C("rbIN4nc", u"NC"), C("rbIN4no", u"NO"),
};

constexpr std::array kQebSections{
    LayoutSection{"QebGroup", u"Telmo", SectionKind::Form, kQebCells},
    LayoutSection{"QebSecurity", u"Numery uprawnione", SectionKind::Form, kSecurityCells},
    LayoutSection{"QebNfc", u"NFC", SectionKind::Form, kQebNfcCells, {}, 1, 0, 1},
    LayoutSection{"QebOptions", u"Opcje", SectionKind::Form, kQebOptionCells, {}, 1, 0, 1},
};

// Service cells in rows of six, five, five and two. editSecMyPhone and EditSecBase are model
// controls, and the serial number is a window edit field.
constexpr std::array kServiceCells{
    B("BTNreset", u"Reset"), B("form2tab", u"form2tab"), B("tab2form", u"tab2form"),
    B("storeEepTable", u"storeEepTable"), B("tab2temp", u"tab2temp"), B("cmpTabTemp", u"cmpTabTemp"), BR,
    B("echo", u"echo"), B("eepAsHexButton", u"eepAsHexButton"), B("ButtonSchCheck", u"ButtonSchCheck"),
    B("btnTestCfg", u"btnTestCfg"), B("btnTargetCfg", u"!!! btnTargetCfg !!!"), BR,
    C("editSecMyPhone"), C("EditSecBase"), L(u"Numer seryjny:"), E("EditSerial", u""), B("Button2", u"Devuvuduz"), BR,
    B("Button9", u"Terminal"), B("ButtonLabelPrinter", u"Drukarka etykiet"),
};

constexpr std::array kServiceSections{
    LayoutSection{"ServiceButtons", nullptr, SectionKind::Form, kServiceCells},
};

constexpr std::array kDiagnosticsCells{
    B("ButtonReadIntEep", u"rIntEep"), B("ButtonReadExtEep", u"rExtEep"), BR,
    L(u"Ciśnienie:"), E("Edit1", u"1"), L(u"Temperatura:"), E("Edit2", u"1"), B("Button4", u"TEST"),
};

constexpr std::array kDiagnosticsSections{
    LayoutSection{"DiagnosticsButtons", nullptr, SectionKind::Form, kDiagnosticsCells},
};

constexpr PageLayout kServicePage{"hiddenTab", kServiceSections};
constexpr PageLayout kDiagnosticsPage{"TabQES", kDiagnosticsSections};

// Nine pages: seven editor pages, then the service and diagnostics pages.
constexpr std::array kStandardLayout{
    PageLayout{"TabBaza", kBazaSections},       PageLayout{"TabPrywatne", kPrywatneSections},
    PageLayout{"TabParametry", kParametrySections}, PageLayout{"TabGPRS", kGprsSections},
    PageLayout{"TabCentralka", kCentralkaSections}, PageLayout{"TabOpisy", kOpisySections},
    PageLayout{"TabAddOns", kAddOnsSections},   kServicePage,
    kDiagnosticsPage,
};
// Each single-family layout is one page of its own plus the two shared pages.
constexpr std::array kFendrikLayout{PageLayout{"TabFendrik", kFendrikSections}, kServicePage, kDiagnosticsPage};
constexpr std::array kDarsoLayout{PageLayout{"TabDarso", kDarsoSections}, kServicePage, kDiagnosticsPage};
constexpr std::array kQebLayout{PageLayout{"TabQEB", kQebSections}, kServicePage, kDiagnosticsPage};

struct InputMask {
    const char *base;
    const char *mask;
};
// The schedule fields: "20" and two year digits, month, day; hours and minutes.
constexpr std::array kInputMasks{
    InputMask{"SchDate", "2\\000-00-00;_"},
    InputMask{"SchTime1", "00:00;_"},
    InputMask{"SchTime2", "00:00;_"},
};

// clang-format on
}  // namespace

// The three families with a page of their own get their three-page lists. None, the other listed
// value and any unlisted value leave the switch and get the standard list.
std::span<const PageLayout> editorLayout(EditorFamily family)
{
    switch (family) {
    case EditorFamily::Fendrik:
        return kFendrikLayout;
    case EditorFamily::Darso:
        return kDarsoLayout;
    case EditorFamily::Telmo:
        return kQebLayout;
    case EditorFamily::None:
    case EditorFamily::Varno:
        break;
    }
    return kStandardLayout;
}

// Matches on the part of the objectName before the first underscore; a name without one is
// compared whole. For SchTime1_3 the base SchTime1 gives 00:00;_, which is two required digits on
// each side with underscore as the blank. For PrivPhone_1 the base PrivPhone has no entry, so the
// result is empty.
QString inputMaskOf(const QString &objectName)
{
    const QString base = objectName.section(QLatin1Char('_'), 0, 0);
    for (const InputMask &mask : kInputMasks) {
        if (base == QLatin1String(mask.base))
            return QString::fromLatin1(mask.mask);
    }
    return {};
}

}  // namespace kavdex
