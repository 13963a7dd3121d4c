import QtQuick

// The round close button of the pages.
Item {
    width: 80; height: 80
    Rectangle {
        width: 80; height: 80; radius: 40
        color: "#0a2342"
        border.color: "#dfe3e8"; border.width: 4
    }
    Rectangle { x: 20; y: 37; width: 40; height: 6; radius: 3; color: "white"; rotation: 45 }
    Rectangle { x: 20; y: 37; width: 40; height: 6; radius: 3; color: "white"; rotation: -45 }
}
