#!/usr/bin/env python3
"""An independent vCard reader and writer for the tests: python3-vobject.

    vcard_vobject.py read FILE    prints the card's parts as JSON
    vcard_vobject.py write FILE   writes three vCard 3.0 cards in UTF-8
"""
import json
import sys

import vobject


def text(value):
    """A value as one text: the parts of a list joined by commas."""
    if isinstance(value, list):
        return ",".join(text(v) for v in value)
    return value


def read(path):
    raw = open(path, "rb").read()
    # allowQP: the reader joins the soft line breaks of quoted-printable values.
    card = vobject.readOne(raw.decode("cp1252"), allowQP=True)
    n = card.n.value
    adr = card.adr.value
    phones = {}
    for tel in card.contents.get("tel", []):
        kinds = sorted(p.upper() for p in tel.singletonparams)
        phones.setdefault(";".join(kinds), tel.value)
    out = {
        "family": text(n.family), "given": text(n.given), "prefix": text(n.prefix),
        "fn": card.fn.value,
        "street": text(adr.street), "city": text(adr.city), "code": text(adr.code),
        "country": text(adr.country),
        "phones": phones,
        "email": card.email.value if hasattr(card, "email") else "",
        "bday": card.bday.value if hasattr(card, "bday") else "",
        "org": ";".join(text(v) for v in card.org.value) if hasattr(card, "org") else "",
        "urls": [u.value for u in card.contents.get("url", [])],
    }
    print(json.dumps(out, ensure_ascii=False, sort_keys=True))


def write(path):
    cards = []
    for family, given, town, phone in (("Özdemir", "Aylin", "Köln", "0221 1"),
                                       ("Schulze", "Jürgen", "München", "089 2"),
                                       ("Brown", "Anne", "Bremen", "0421 3")):
        card = vobject.vCard()
        card.add("n").value = vobject.vcard.Name(family=family, given=given)
        card.add("fn").value = given + " " + family
        tel = card.add("tel")
        tel.value = phone
        tel.type_param = "HOME"
        adr = card.add("adr")
        adr.value = vobject.vcard.Address(street="Weg 1", city=town, code="12345", country="Deutschland")
        adr.type_param = "HOME"
        card.add("email").value = given.lower() + "@example.de"
        cards.append(card.serialize())
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("".join(cards))


if __name__ == "__main__":
    {"read": read, "write": write}[sys.argv[1]](sys.argv[2])
