import QtQuick
import Vantrel.Gui

// The list of the news page: eight rows of date, title and link button, and the channel button,
// placed in the page's 1024 x 768 space.
PageNews {
    Rectangle { y: 150; width: 904; height: 56; color: "#ffffff" }
    Rectangle { y: 150; width: 6; height: 56; color: "#2c6fbb" }
    NewsDate { objectName: "date0"; x: 22; y: 150 }
    NewsTitle { objectName: "info0"; x: 164; y: 150 }
    NewsButton { objectName: "lien0"; x: 792; y: 158; text: "READ \u203a" }
    Rectangle { y: 212; width: 904; height: 56; color: "#eef1f4" }
    Rectangle { y: 212; width: 6; height: 56; color: "#2c6fbb" }
    NewsDate { objectName: "date1"; x: 22; y: 212 }
    NewsTitle { objectName: "info1"; x: 164; y: 212 }
    NewsButton { objectName: "lien1"; x: 792; y: 220; text: "READ \u203a" }
    Rectangle { y: 274; width: 904; height: 56; color: "#ffffff" }
    Rectangle { y: 274; width: 6; height: 56; color: "#2c6fbb" }
    NewsDate { objectName: "date2"; x: 22; y: 274 }
    NewsTitle { objectName: "info2"; x: 164; y: 274 }
    NewsButton { objectName: "lien2"; x: 792; y: 282; text: "READ \u203a" }
    Rectangle { y: 336; width: 904; height: 56; color: "#eef1f4" }
    Rectangle { y: 336; width: 6; height: 56; color: "#2c6fbb" }
    NewsDate { objectName: "date3"; x: 22; y: 336 }
    NewsTitle { objectName: "info3"; x: 164; y: 336 }
    NewsButton { objectName: "lien3"; x: 792; y: 344; text: "READ \u203a" }
    Rectangle { y: 398; width: 904; height: 56; color: "#ffffff" }
    Rectangle { y: 398; width: 6; height: 56; color: "#2c6fbb" }
    NewsDate { objectName: "date4"; x: 22; y: 398 }
    NewsTitle { objectName: "info4"; x: 164; y: 398 }
    NewsButton { objectName: "lien4"; x: 792; y: 406; text: "READ \u203a" }
    Rectangle { y: 460; width: 904; height: 56; color: "#eef1f4" }
    Rectangle { y: 460; width: 6; height: 56; color: "#2c6fbb" }
    NewsDate { objectName: "date5"; x: 22; y: 460 }
    NewsTitle { objectName: "info5"; x: 164; y: 460 }
    NewsButton { objectName: "lien5"; x: 792; y: 468; text: "READ \u203a" }
    Rectangle { y: 522; width: 904; height: 56; color: "#ffffff" }
    Rectangle { y: 522; width: 6; height: 56; color: "#2c6fbb" }
    NewsDate { objectName: "date6"; x: 22; y: 522 }
    NewsTitle { objectName: "info6"; x: 164; y: 522 }
    NewsButton { objectName: "lien6"; x: 792; y: 530; text: "READ \u203a" }
    Rectangle { y: 584; width: 904; height: 56; color: "#eef1f4" }
    Rectangle { y: 584; width: 6; height: 56; color: "#2c6fbb" }
    NewsDate { objectName: "date7"; x: 22; y: 584 }
    NewsTitle { objectName: "info7"; x: 164; y: 584 }
    NewsButton { objectName: "lien7"; x: 792; y: 592; text: "READ \u203a" }
    NewsButton {
        objectName: "youtube_channel_instance"; x: 604; y: 664
        buttonWidth: 300; buttonHeight: 52; colour: "#2c6fbb"; overColour: "#4d8fdb"
        text: "\u25b6  OUR VIDEO CHANNEL"
    }
}
