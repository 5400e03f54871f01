#pragma once

#include <QApplication>
#include <QImage>
#include <QString>

// The application object: the root of the program. It holds the version data
// and the menu bar, makes the start-up decision and offers the picture/text
// codec to the windows.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The running application object.
    static App* instance();

    // Version data, set once at start-up.
    static constexpr int MajorVersion = 1;
    static constexpr int MinorVersion = 0;
    static constexpr int BugVersion = 1;
    static constexpr int NonReleaseVersion = 0;
    static constexpr const char* StageCode = "beta";

    // Starts the event loop and raises the application's open event first thing in it.
    int run();

    // The start-up decision between the host's versions 6 and 7.
    void Event_Open();

    // Base64 text of PNG data to a picture; a null image stands for none.
    QImage cmdStringToPicture(const QString& text) const;
    // A picture to one line of Base64 PNG text; empty for none or on failure.
    QString cmdPictureToString(const QImage& picture) const;

private:
    void Constructor() {}
};
