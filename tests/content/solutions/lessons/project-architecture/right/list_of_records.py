# right: a list of records, names matched whatever their case, main() through sys.exit()
import sys

def add_contact(book, name, phone):
    book.append({"name": name, "phone": phone})

def find_contact(book, name):
    for c in book:
        if c["name"].lower() == name.lower():
            return c["phone"]

def show_contacts(book):
    for c in book:
        print(c["name"], "-", c["phone"])

def main():
    book = []
    add_contact(book, "Ann", "123")
    show_contacts(book)
    print(find_contact(book, "ann"))
    return 0

if __name__ == "__main__":
    sys.exit(main())
