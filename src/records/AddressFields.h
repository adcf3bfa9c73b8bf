#pragma once
// The 36 fields of an address: their numbers, default captions and the most
// characters each field box accepts.
#include <QString>

constexpr int FieldCount = 36;

enum AddressField : int {
    FieldCategory = 0,
    FieldLastName = 1,
    FieldFirstName = 2,
    FieldStreet = 3,
    FieldPostcode = 4,
    FieldTown = 5,
    FieldCountry = 6,
    FieldPhone = 7,
    FieldFax = 8,
    FieldUser = 9,
    FieldSupplement = 10,
    FieldRemarks = 11,
    FieldMobile = 12,
    FieldDataPhone = 13,
    FieldEmail = 14,
    FieldCreated = 15,
    FieldChanged = 16,
    FieldAccount = 17,
    FieldBankCode = 18,
    FieldBankName = 19,
    FieldBirthday = 20,
    FieldSalutation = 21,
    FieldWeb = 22,
    FieldIndex = 23,
    FieldPhone2 = 24,
    FieldMobile2 = 25,
    FieldPhoto = 26,
    FieldFree1 = 27,
    FieldFree2 = 28,
    FieldFree3 = 29,
    FieldFree4 = 30,
    FieldFree5 = 31,
    FieldFree6 = 32,
    FieldLink1 = 33,
    FieldLink2 = 34,
    FieldLink3 = 35,
};

// Default caption of a field (0..35).
QString FieldDefaultCaption(int field);
// Most characters the field's box accepts at design time.
int FieldBoxLimit(int field);
