#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

// The application's menu: "&File" with "Quit Silhoda". There is one menu for
// the whole application; every window shows it in its own bar. The menu has
// no handler of its own: a window registers the handler of an item, and an
// item without a handler stays disabled.
class MainMenuBar : public QObject {
    Q_OBJECT
public:
    // The one menu bar, made on first use.
    static MainMenuBar& instance();
    // Drops the menu bar; the application does this before it goes.
    static void destroyInstance();

    // Shows the application's menu in a window's bar.
    void attachTo(QMenuBar* bar);
    // Registers the handler of the quit item; its answer tells whether the
    // item's action was fully handled.
    void setQuitHandler(std::function<bool()> handler);

    QMenu* FileMenu = nullptr;
    QAction* mnuQuit = nullptr;

private:
    MainMenuBar();
    ~MainMenuBar() override;
    void Constructor();
    void Untitled0();

    std::function<bool()> m_quitHandler;
};
