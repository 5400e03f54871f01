/*
 * Keeps one application menu, made on the first instance() call and held by a file-level pointer
 * that destroyInstance resets, so a later call builds a new one. The quit action starts disabled.
 * setQuitHandler enables it only when the handler is non-empty. Triggering the action calls the
 * handler and discards its answer.
 */
#include "app/mainmenubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
MainMenuBar* theMenuBar = nullptr;
}

MainMenuBar& MainMenuBar::instance()
{
    if (!theMenuBar)
        theMenuBar = new MainMenuBar();
    return *theMenuBar;
}

void MainMenuBar::destroyInstance()
{
    delete theMenuBar;
    theMenuBar = nullptr;
}

MainMenuBar::MainMenuBar()
{
    Constructor();
}

MainMenuBar::~MainMenuBar()
{
    delete FileMenu;
}

void MainMenuBar::Constructor()
{
    Untitled0();
}

void MainMenuBar::Untitled0()
{
    // Created without a parent, so the destructor must delete it.
    FileMenu = new QMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    mnuQuit = FileMenu->addAction(QStringLiteral("Quit Silhoda"));
    mnuQuit->setObjectName(QStringLiteral("mnuQuit"));
    mnuQuit->setMenuRole(QAction::NoRole);
    // Enabled automatically once a window registers its handler.
    mnuQuit->setEnabled(false);
    connect(mnuQuit, &QAction::triggered, this, [this] {
        if (m_quitHandler)
            m_quitHandler();
    });
}

void MainMenuBar::attachTo(QMenuBar* bar)
{
    bar->addMenu(FileMenu);
}

void MainMenuBar::setQuitHandler(std::function<bool()> handler)
{
    m_quitHandler = std::move(handler);
    mnuQuit->setEnabled(bool(m_quitHandler));
}
