import QtQuick
import Vantrel.LornMaps

// The service-network map page, drawn for 2048 x 1536: banner of filters on top, zoom buttons
// bottom left, view switch bottom right, the map between the background and the controls.
GUI_PageGeoloc {
    Rectangle { objectName: "fond_instance"; width: 2048; height: 1536; color: "#0a2342" }
    Item { objectName: "map_holder" }
    Item {
        objectName: "bandeau_geoloc"
        Rectangle { width: 1400; height: 150; radius: 20; color: "#0a2342"; opacity: 0.92; border.color: "#dfe3e8"; border.width: 4 }
        GeolocFilterIcon {
            objectName: "icone_all"; x: 40; y: 25
            Rectangle { width: 240; height: 100; radius: 50; color: "#1d3a63"; border.color: "#1d3a63"; border.width: 4 }
            Rectangle { x: 26; y: 36; width: 28; height: 28; radius: 14; color: "#8e44ad"; border.color: "white"; border.width: 4 }
            Text { x: 58; width: 162; height: 100; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "ALL"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "#c9d3df" }
            Item {
                objectName: "icone_on"; visible: false
                Rectangle { width: 240; height: 100; radius: 50; color: "white"; border.color: "#f59e1b"; border.width: 4 }
                Rectangle { x: 26; y: 36; width: 28; height: 28; radius: 14; color: "#8e44ad"; border.color: "white"; border.width: 4 }
                Text { x: 58; width: 162; height: 100; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "ALL"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "#0a2342" }
            }
        }
        GeolocFilterIcon {
            objectName: "icone_sales"; x: 300; y: 25
            Rectangle { width: 255; height: 100; radius: 50; color: "#1d3a63"; border.color: "#1d3a63"; border.width: 4 }
            Rectangle { x: 26; y: 36; width: 28; height: 28; radius: 14; color: "#2e7bd6"; border.color: "white"; border.width: 4 }
            Text { x: 58; width: 177; height: 100; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "SALES"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "#c9d3df" }
            Item {
                objectName: "icone_on"; visible: false
                Rectangle { width: 255; height: 100; radius: 50; color: "white"; border.color: "#f59e1b"; border.width: 4 }
                Rectangle { x: 26; y: 36; width: 28; height: 28; radius: 14; color: "#2e7bd6"; border.color: "white"; border.width: 4 }
                Text { x: 58; width: 177; height: 100; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "SALES"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "#0a2342" }
            }
        }
        GeolocFilterIcon {
            objectName: "icone_field_rep"; x: 575; y: 25
            Rectangle { width: 285; height: 100; radius: 50; color: "#1d3a63"; border.color: "#1d3a63"; border.width: 4 }
            Rectangle { x: 26; y: 36; width: 28; height: 28; radius: 14; color: "#2ba84a"; border.color: "white"; border.width: 4 }
            Text { x: 58; width: 207; height: 100; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "FIELD REP"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "#c9d3df" }
            Item {
                objectName: "icone_on"; visible: false
                Rectangle { width: 285; height: 100; radius: 50; color: "white"; border.color: "#f59e1b"; border.width: 4 }
                Rectangle { x: 26; y: 36; width: 28; height: 28; radius: 14; color: "#2ba84a"; border.color: "white"; border.width: 4 }
                Text { x: 58; width: 207; height: 100; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "FIELD REP"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "#0a2342" }
            }
        }
        GeolocFilterIcon {
            objectName: "icone_maintenance"; x: 880; y: 25
            Rectangle { width: 370; height: 100; radius: 50; color: "#1d3a63"; border.color: "#1d3a63"; border.width: 4 }
            Rectangle { x: 26; y: 36; width: 28; height: 28; radius: 14; color: "#e4572e"; border.color: "white"; border.width: 4 }
            Text { x: 58; width: 292; height: 100; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "MAINTENANCE"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "#c9d3df" }
            Item {
                objectName: "icone_on"; visible: false
                Rectangle { width: 370; height: 100; radius: 50; color: "white"; border.color: "#f59e1b"; border.width: 4 }
                Rectangle { x: 26; y: 36; width: 28; height: 28; radius: 14; color: "#e4572e"; border.color: "white"; border.width: 4 }
                Text { x: 58; width: 292; height: 100; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "MAINTENANCE"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "#0a2342" }
            }
        }
        Item {
            objectName: "close_instance"; x: 1275; y: 25
            Rectangle { width: 100; height: 100; radius: 50; color: "#0a2342"; border.color: "#dfe3e8"; border.width: 5 }
            Rectangle { x: 25; y: 46; width: 50; height: 8; radius: 4; color: "white"; rotation: 45 }
            Rectangle { x: 25; y: 46; width: 50; height: 8; radius: 4; color: "white"; rotation: -45 }
        }
    }
    Item {
        objectName: "zoom_moins_instance"
        Rectangle { width: 120; height: 120; radius: 16; color: "#0a2342"; border.color: "#dfe3e8"; border.width: 4 }
        Rectangle { x: 30; y: 55; width: 60; height: 10; color: "white" }
    }
    Item {
        objectName: "zoom_plus_instance"
        Rectangle { width: 120; height: 120; radius: 16; color: "#0a2342"; border.color: "#dfe3e8"; border.width: 4 }
        Rectangle { x: 30; y: 55; width: 60; height: 10; color: "white" }
        Rectangle { x: 55; y: 30; width: 10; height: 60; color: "white" }
    }
    GeolocSwitchView {
        objectName: "switch_view_instance"
        Rectangle { width: 260; height: 120; radius: 16; color: "#0a2342"; border.color: "#dfe3e8"; border.width: 4 }
        Rectangle { objectName: "on_instance"; width: 260; height: 120; radius: 16; color: "#2c6fbb"; visible: false }
        Text { width: 260; height: 120; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "MAP VIEW"; font.family: "Open Sans"; font.pixelSize: 34; font.bold: true; color: "white" }
    }
}
