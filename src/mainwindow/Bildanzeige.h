#pragma once
// The photo viewer "Bildanzeige": the picture enlarged to the window, its
// path in the information line above it.
#include <QDialog>
#include <QImage>
#include <QTimer>

class QLabel;
class QMenuBar;

class Bildanzeige : public QDialog {
public:
    explicit Bildanzeige(QWidget* parent = nullptr);

    // The picture at its natural size, as the caller hands it over.
    QImage ImageContainer;
    QLabel* Bild = nullptr;
    QLabel* bezInfo = nullptr;
    QTimer TimerInit;
    QMenuBar* menuBar = nullptr;

    void Form_Load();
    void Form_Resize();
    void TimerInit_Timer();
    void mnuEnde_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QWidget* m_inner = nullptr;
};
