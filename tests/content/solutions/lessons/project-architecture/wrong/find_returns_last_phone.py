# wrong: find_contact returns the last phone it looked at, even for a name it does not know
# fails: find_contact() does not crash
# says: the phone of someone else
def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    found = None
    for known in book:
        found = book[known]
        if known == name:
            break
    return found

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    print(find_contact(book, "Ada"))
    show_contacts(book)

if __name__ == "__main__":
    main()
