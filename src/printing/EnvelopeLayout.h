#pragma once
// Where an envelope's parts go, in cm from the corner of the printable area
// shifted by the print dialog's margins, and the measurement notes of the
// positioning sheet.
#include <QRectF>
#include <QString>

#include <array>

struct EnvelopeGeometry {
    QRectF envelope;  // mX, mY, W x H
    QRectF picture;   // mX, mY, 10 x 5
    QRectF sender;    // R0..R3
    QRectF recipient; // R4..R7, before the extension below the box
};

EnvelopeGeometry EnvelopeGeometryOf(double widthCm, double heightCm, double marginXcm, double marginYcm,
                                    const std::array<int, 8>& marginsMm);

// "005 mm Linker Rand x 010 mm Oberer Rand (...)~..." before MsgTextFormat.
QString EnvelopeNotes(const QString& sizeText, double widthCm, double heightCm, double marginXcm,
                      double marginYcm);
QString PictureNotes(double marginXcm, double marginYcm);
// The four values of the sender (first 0) or recipient (first 4) box.
QString BoxNotes(const std::array<int, 8>& marginsMm, int first);
