import QtQuick
import Vantrel.Gui
import Vantrel.LornMaps

// The overlay over the 3D view. Bottom to top: the pages (the product page above the menu page,
// the marketing page above the configurator), the hint hand above them, then the start screen.
GUIRoot {
    PageMenu { objectName: "page_menu_instance" }
    PageProduit { objectName: "page_produit_instance" }
    PageServices { objectName: "pageservices_instance" }
    PageServiceImage { objectName: "page_service_image" }
    PageEvents { objectName: "page_event_instance" }
    PageGeoloc { objectName: "page_geoloc_instance" }
    PageConfig { objectName: "page_config_instance" }
    PageMarketing { objectName: "page_marketing_instance" }
    HintHand { objectName: "helper" }
    Rectangle { objectName: "noir_instance"; width: 2048; height: 1536; color: "black" }
    LogoScreen { objectName: "logo_instance" }
    Rectangle { objectName: "video_holder"; width: 2048; height: 1536; color: "transparent" }
    Text {
        objectName: "debugText"
        x: 20; y: 20; width: 900; height: 40
        font.family: "Open Sans"; font.pixelSize: 18; color: "#c4302b"
    }
}
