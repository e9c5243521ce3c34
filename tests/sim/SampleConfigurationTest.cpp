/*
 * Checks sampleConfiguration for each EditorFamily. For every family, the image shown in that
 * family's editor over its defaults must fill the named fields with the expected values; it must
 * be kConfigSize bytes long, the same on every call, and exactly what useSampleConfiguration
 * writes into the memories. A default ModuleMemories must start with the Varno image.
 */
#include "config/ConfigImage.h"
#include "config/Defaults.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/ShowImage.h"
#include "sim/ModuleMemories.h"
#include "sim/SampleConfiguration.h"

#include <gtest/gtest.h>

using namespace kavdex;

namespace {

// What "Odczytaj" shows in the editor of the family after reading the sample.
struct ShownSample {
    // The model is built in this order: the family's fields first, then its defaults, then the
    // sample image on top, so any field the image sets overrides its default.
    explicit ShownSample(EditorFamily family)
    {
        applyFamily(model, family);
        QByteArray phoneBase;
        // loadDefaults also fills a phone base image, which these tests do not use.
        loadDefaults(model, phoneBase);
        ConfigImage image;
        // The sample is placed at offset 0 of the image, where the configuration area starts.
        image.setBytes(0, sampleConfiguration(family));
        showImage(model, image);
    }
    QString text(const char *name, int row = 0, int col = 0) const
    {
        // A field is found by its name together with a row and a column, both 0 unless given.
        return model.text(model.id(QLatin1String(name), row, col));
    }
    bool checked(const char *name, int row = 0, int col = 0) const
    {
        return model.checked(model.id(QLatin1String(name), row, col));
    }

    EditorModel model;
};

class SampleConfigurationTest : public testing::TestWithParam<EditorFamily> {};

TEST_P(SampleConfigurationTest, AReadShowsAFilledEditor)
{
    const EditorFamily family = GetParam();
    const ShownSample shown(family);
    // Only the Darso family shows a three-digit object number; every other family shows four
    // digits.
    EXPECT_EQ(shown.text("fOBJECT"), family == EditorFamily::Darso ? QStringLiteral("123") : QStringLiteral("1234"));
    EXPECT_EQ(shown.text("fSecurityPhone1"), QStringLiteral("+48601234567"));
    EXPECT_EQ(shown.text("AlarmPhone", 1), QStringLiteral("+48601234567"));
    EXPECT_EQ(shown.text("AlarmText", 2), QStringLiteral("Otwarte drzwi"));
    EXPECT_EQ(shown.text("ReturnText", 3), QStringLiteral("Zasilanie wrocilo"));
    EXPECT_EQ(shown.text("PrivPhone", 2), QStringLiteral("+48698765432"));
    // Alarms and their ends go out: the Darso module's list holds only "SMS".
    const bool darso = family == EditorFamily::Darso;
    // Column 1 of an action row holds the action chosen for that row.
    EXPECT_EQ(shown.text("AlarmAction", 3, 1), darso ? QStringLiteral("SMS") : QStringLiteral("C+S"));
    EXPECT_EQ(shown.text("ReturnAction", 2, 1), QStringLiteral("SMS"));
    // The Darso editor shows no phone in return row 2, while the other families show one.
    EXPECT_EQ(shown.text("ReturnPhone", 2), darso ? QString() : QStringLiteral("+48601234567"));
    // The APN and server fields must both show the sample values for Varno and Telmo, and must not
    // both show them for the other families, since the comparison is against the flag.
    const bool server = family == EditorFamily::Varno || family == EditorFamily::Telmo;
    EXPECT_EQ(shown.text("fAPN") == QStringLiteral("internet")
                  && shown.text("fSERVER") == QStringLiteral("monitoring.example.pl"),
              server);

    // Weekdays 07:00-16:00, Saturday mornings and one dated row.
    EXPECT_TRUE(shown.checked("SchMode", 1));
    // Day columns 1 and 5 of schedule row 1 are checked and column 6 is not.
    EXPECT_TRUE(shown.checked("SchDay", 1, 1));
    EXPECT_TRUE(shown.checked("SchDay", 1, 5));
    EXPECT_FALSE(shown.checked("SchDay", 1, 6));
    EXPECT_EQ(shown.text("SchTime1", 1), QStringLiteral("07:00"));
    EXPECT_EQ(shown.text("SchTime2", 2), QStringLiteral("13:00"));
    // Row 3 is the dated row, and its mode box is unchecked.
    EXPECT_FALSE(shown.checked("SchMode", 3));
    EXPECT_EQ(shown.text("SchDate", 3), QStringLiteral("2024-12-24"));
}

TEST_P(SampleConfigurationTest, IsTheSameOnEveryStartAndWhatANewModuleOfTheFamilyHolds)
{
    const QByteArray sample = sampleConfiguration(GetParam());
    ASSERT_EQ(sample.size(), ModuleMemories::kConfigSize);
    // A second call gives the same bytes, so the sample holds nothing that changes between runs.
    EXPECT_EQ(sampleConfiguration(GetParam()), sample);
    ModuleMemories memories;
    // configured is cleared first so that the next check proves useSampleConfiguration sets it.
    memories.configured = false;
    memories.useSampleConfiguration(GetParam());
    EXPECT_TRUE(memories.configured);
    EXPECT_EQ(memories.external.left(ModuleMemories::kConfigSize), sample);
}

INSTANTIATE_TEST_SUITE_P(Families, SampleConfigurationTest,
                         testing::Values(EditorFamily::Varno, EditorFamily::Fendrik, EditorFamily::Darso,
                                         EditorFamily::Telmo),
                         [](const testing::TestParamInfo<EditorFamily> &info) {
                             // Each case is named by the enum's integer value, because the
                             // parameter type has no printable name.
                             return std::to_string(static_cast<int>(info.param));
                         });

TEST(SampleConfiguration, ANewModuleStartsProgrammedForTheFirstFamily)
{
    EXPECT_EQ(ModuleMemories().external.left(ModuleMemories::kConfigSize), sampleConfiguration(EditorFamily::Varno));
}

}  // namespace
