import QtQuick
import Vantrel.Gui

// The news page: the maker's latest press releases, drawn for 1024 x 768 and stretched to the window.
GUI_PageEvents {
    Rectangle {
        objectName: "bg"
        width: 1024; height: 768
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#123b6d" }
            GradientStop { position: 1.0; color: "#06162b" }
        }
    }
    PageTitle { objectName: "titre"; x: 60; y: 40; text: "LATEST NEWS" }
    Item {
        objectName: "news_instance"
        x: 60
        Rectangle { y: 150; width: 904; height: 56; color: "#ffffff" }
        Text { objectName: "date0"; x: 16; y: 150; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; font.family: "Open Sans"; font.pixelSize: 16; color: "#2c6fbb" }
        Text { objectName: "info0"; x: 170; y: 150; width: 620; height: 56; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342" }
        Item {
            objectName: "lien0"; x: 804; y: 158
            Rectangle { width: 88; height: 40; radius: 20; color: "#0a2342" }
            Text { width: 88; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "READ"; font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white" }
        }
        Rectangle { y: 212; width: 904; height: 56; color: "#eef1f4" }
        Text { objectName: "date1"; x: 16; y: 212; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; font.family: "Open Sans"; font.pixelSize: 16; color: "#2c6fbb" }
        Text { objectName: "info1"; x: 170; y: 212; width: 620; height: 56; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342" }
        Item {
            objectName: "lien1"; x: 804; y: 220
            Rectangle { width: 88; height: 40; radius: 20; color: "#0a2342" }
            Text { width: 88; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "READ"; font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white" }
        }
        Rectangle { y: 274; width: 904; height: 56; color: "#ffffff" }
        Text { objectName: "date2"; x: 16; y: 274; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; font.family: "Open Sans"; font.pixelSize: 16; color: "#2c6fbb" }
        Text { objectName: "info2"; x: 170; y: 274; width: 620; height: 56; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342" }
        Item {
            objectName: "lien2"; x: 804; y: 282
            Rectangle { width: 88; height: 40; radius: 20; color: "#0a2342" }
            Text { width: 88; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "READ"; font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white" }
        }
        Rectangle { y: 336; width: 904; height: 56; color: "#eef1f4" }
        Text { objectName: "date3"; x: 16; y: 336; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; font.family: "Open Sans"; font.pixelSize: 16; color: "#2c6fbb" }
        Text { objectName: "info3"; x: 170; y: 336; width: 620; height: 56; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342" }
        Item {
            objectName: "lien3"; x: 804; y: 344
            Rectangle { width: 88; height: 40; radius: 20; color: "#0a2342" }
            Text { width: 88; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "READ"; font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white" }
        }
        Rectangle { y: 398; width: 904; height: 56; color: "#ffffff" }
        Text { objectName: "date4"; x: 16; y: 398; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; font.family: "Open Sans"; font.pixelSize: 16; color: "#2c6fbb" }
        Text { objectName: "info4"; x: 170; y: 398; width: 620; height: 56; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342" }
        Item {
            objectName: "lien4"; x: 804; y: 406
            Rectangle { width: 88; height: 40; radius: 20; color: "#0a2342" }
            Text { width: 88; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "READ"; font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white" }
        }
        Rectangle { y: 460; width: 904; height: 56; color: "#eef1f4" }
        Text { objectName: "date5"; x: 16; y: 460; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; font.family: "Open Sans"; font.pixelSize: 16; color: "#2c6fbb" }
        Text { objectName: "info5"; x: 170; y: 460; width: 620; height: 56; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342" }
        Item {
            objectName: "lien5"; x: 804; y: 468
            Rectangle { width: 88; height: 40; radius: 20; color: "#0a2342" }
            Text { width: 88; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "READ"; font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white" }
        }
        Rectangle { y: 522; width: 904; height: 56; color: "#ffffff" }
        Text { objectName: "date6"; x: 16; y: 522; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; font.family: "Open Sans"; font.pixelSize: 16; color: "#2c6fbb" }
        Text { objectName: "info6"; x: 170; y: 522; width: 620; height: 56; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342" }
        Item {
            objectName: "lien6"; x: 804; y: 530
            Rectangle { width: 88; height: 40; radius: 20; color: "#0a2342" }
            Text { width: 88; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "READ"; font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white" }
        }
        Rectangle { y: 584; width: 904; height: 56; color: "#eef1f4" }
        Text { objectName: "date7"; x: 16; y: 584; width: 140; height: 56; verticalAlignment: Text.AlignVCenter; font.family: "Open Sans"; font.pixelSize: 16; color: "#2c6fbb" }
        Text { objectName: "info7"; x: 170; y: 584; width: 620; height: 56; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.family: "Open Sans"; font.pixelSize: 17; color: "#0a2342" }
        Item {
            objectName: "lien7"; x: 804; y: 592
            Rectangle { width: 88; height: 40; radius: 20; color: "#0a2342" }
            Text { width: 88; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "READ"; font.family: "Open Sans"; font.pixelSize: 15; font.bold: true; color: "white" }
        }
        Item {
            objectName: "youtube_channel_instance"; x: 604; y: 660
            Rectangle { width: 300; height: 56; radius: 28; color: "#c4302b" }
            Text { width: 300; height: 56; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "OUR VIDEO CHANNEL"; font.family: "Open Sans"; font.pixelSize: 18; font.bold: true; color: "white" }
        }
    }
    CloseButton { objectName: "close_instance"; x: 920; y: 24 }
}
