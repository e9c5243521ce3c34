/*
 * Drives UploadWindow over a ServerUpload on a manual clock. The one button starts a run when the
 * phone field holds at least nine characters, accepting and closing the window; on a running
 * upload the same button stops it and closes the window again.
 */
#include "base/TickClock.h"
#include "monitor/ServerUpload.h"
#include "monitor/UploadWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kavdex;

TEST(UploadWindowTest, EightCharactersKeepTheWindowOpenNineStartAndTheSameButtonStops)
{
    ManualClock clock;
    ServerUpload upload(clock, UploadServer{});
    UploadWindow window(upload);
    window.show();
    EXPECT_EQ(window.phoneField()->maxLength(), 16);
    EXPECT_EQ(window.startStopButton()->text(), QStringLiteral("Rozpocznij wysyłanie"));

    window.phoneField()->setText(QStringLiteral("12345678"));
    window.startStopButton()->click();
    // Eight characters keep the window open and start nothing.
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(upload.sending());

    window.phoneField()->setText(QStringLiteral("123456789"));
    window.startStopButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(upload.sending());
    EXPECT_EQ(upload.phone(), QStringLiteral("123456789"));

    window.show();
    // refreshCaption sets the button text from whether the upload is sending.
    window.refreshCaption();
    EXPECT_EQ(window.startStopButton()->text(), QStringLiteral("Przerwij wysyłanie"));
    upload.appendCollected(QStringLiteral("12:00:00 line\r\n"));
    // Stopping clears the phone, the collected lines and the post counter.
    window.startStopButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(upload.sending());
    EXPECT_TRUE(upload.phone().isEmpty());
    EXPECT_TRUE(upload.collected().isEmpty());
    EXPECT_EQ(upload.postCounter(), 0);
}
