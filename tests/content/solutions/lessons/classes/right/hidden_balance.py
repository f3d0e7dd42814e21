# right: a hidden balance read with get_balance(); the methods print each change
class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.__balance = balance
    def get_balance(self):
        return self.__balance
    def deposit(self, amount):
        self.__balance += amount
        print(f"Deposited {amount}, balance now {self.__balance}")
    def withdraw(self, amount):
        self.__balance -= amount
        print(f"Withdrew {amount}, balance now {self.__balance}")

a = BankAccount("Jo", 10)
a.deposit(5)
a.withdraw(3)
